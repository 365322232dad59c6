// The phone's services that notifications and links stand on, as tests set them. Each installs itself over the app's
// own for as long as it lives; make it after the Driver.
#pragma once

#include <QStringList>

#include <vector>

#include "engine/tasks/Wait.h"
#include "platform/AppLinks.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"
#include "platform/UrlOpener.h"

class FakeLocalNotifications final : public LocalNotifications {
 public:
  FakeLocalNotifications() { Install(this); }
  ~FakeLocalNotifications() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeLocalNotifications)

  /// What the system remembers of the tap that started the app.
  std::optional<Response> responded;
  /// In call order: "Initialize default", "CancelAllDelivered" and so on.
  QStringList calls;
  std::vector<Notification> scheduled;

  void Initialize(const Channel& channel) override {
    calls << "Initialize " + channel.id + " " + channel.name + " " + channel.description;
  }
  void CancelAllDelivered() override { calls << "CancelAllDelivered"; }
  void CancelAllScheduled() override { calls << "CancelAllScheduled"; }
  void ClearBadge() override { calls << "ClearBadge"; }
  Task<bool> RequestPermissionAsync() override {
    calls << "RequestPermission";
    co_await Wait::NextFrame();
    co_return true;
  }
  Task<std::optional<Response>> LastRespondedNotificationAsync() override {
    const auto answer = responded;
    co_await Wait::NextFrame();
    co_return answer;
  }
  void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
};

class FakePushMessaging final : public PushMessaging {
 public:
  FakePushMessaging() { Install(this); }
  ~FakePushMessaging() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakePushMessaging)

  void SetTokenRegistrationOnInitEnabled(bool) override {}
  Task<QString> GetTokenAsync() override { co_return "token"; }
};

class FakeAppLinks final : public AppLinks {
 public:
  explicit FakeAppLinks(QString launchLink = {}) : _launchLink(std::move(launchLink)) { Install(this); }
  ~FakeAppLinks() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeAppLinks)

  QString LaunchLink() const override { return _launchLink; }

 private:
  QString _launchLink;
};

class FakeUrlOpener final : public UrlOpener {
 public:
  FakeUrlOpener() { Install(this); }
  ~FakeUrlOpener() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeUrlOpener)

  QList<QUrl> opened;

  void OpenUrl(const QUrl& url) override { opened << url; }
};
