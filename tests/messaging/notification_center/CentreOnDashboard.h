// The real dashboard, whose notification centre shows the pages of the test's own web server and whose reward
// configuration carries the centre's map that the test gives it.
#pragma once

#include "data/user_data/UserDataManager.h"
#include "engine/core/Errors.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Find.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"
#include "roads/CentreSteps.h"
#include "shell/dashboard/DashboardApp.h"
#include "support/CentrePages.h"
#include "support/Matchers.h"
#include "support/RealTime.h"

class CentreOnDashboard : public testing::Test {
 protected:
  /// Any page of the centre's.
  static constexpr auto kPage = R"(<html><body style="background: #efe5cf; font: 24px sans-serif">
    <h1>Messages</h1><p>Nothing new today.</p></body></html>)";

  CentreOnDashboard() {
    ServeTheCentreFrom(pages, app);
    pages.Serve("/nc/", {.body = kPage});
    dashboard.Open();
  }

  static NotificationCenterManager& Centre() { return CentreSteps::Centre(); }
  static NotificationCenterPopups& Popups() { return *NotificationCenterPopups::Instance(); }

  /// One of the centre's items, shown or not.
  template <class T = QQuickItem>
  static T& Part(const QString& name) {
    for (QQuickItem* item : Find::Subtree(Centre().Item(), Find::Inactive::Include)) {
      if (auto* part = qobject_cast<T*>(item); part && item->objectName() == name) return *part;
    }
    throw InvalidOperationError("the centre has no " + name);
  }

  static AbstractButton& Button() { return *qobject_cast<AbstractButton*>(Find::Named("Notification Centre Button")); }

  /// The reward configuration fetched again: the server's own, with these entries merged into the centre's map
  /// (null removes one), or without the map when `centre` is null.
  void FetchWithCentre(const Json& centre) {
    dashboard.PatchNextAnswer(UserDataManager::UserRewardConfigFunc, {{"notificationCenter", centre}});
    app.Await(UserDataManager::Instance()->UpdateUserRewardConfig(true));
  }

  /// Waits until the centre shows this page of the server.
  [[nodiscard]] bool ShowsThePage(const QString& path) {
    return WaitInRealTime(
        app, [&] { return CentreSteps::ShowsItsPage() && Centre().WebView()->View()->Url().path() == path; });
  }

  /// The page, opened from the dashboard's button.
  void OpenFromTheButton() {
    app.Tap("Notification Centre Button");
    ASSERT_TRUE(ShowsThePage("/nc/"));
  }

  void CloseWith(const QString& button) {
    app.Advance(0.5);
    app.Tap(button);
    ASSERT_TRUE(app.WaitUntil([] { return !Centre().IsNotificationCenterVisible() && !Centre().IsClosing(); }, 5));
  }

  int RequestsFor(const QByteArray& path) const { return static_cast<int>(pages.RequestsFor(path).size()); }

  DashboardApp dashboard;
  Driver& app = dashboard.app;
  /// After the app, since a server needs the application object.
  TestWebServer pages;
};
