// Handlers for chain tests: each notes that it was asked and answers as its asset says, at once or when let go.
#pragma once

#include <QQmlEngine>
#include <QStringList>

#include "engine/tasks/TaskSource.h"
#include "messaging/chains/NotificationEventProcessorConfig.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

namespace ChainProbes {

/// The handlers asked so far, by name, in order.
inline QStringList asked;
/// A handler whose answer is "wait" answers when a test sets its source.
inline std::vector<TaskSource<bool>> waits;

inline Task<bool> Answer(QString name, QString answer) {
  asked << name;
  if (answer == "fail") throw InvalidOperationError(name + " failed");
  if (answer == "wait") {
    waits.emplace_back();
    co_return co_await waits.back().GetTask();
  }
  co_return answer == "take";
}

}  // namespace ChainProbes

class ProbeLinkHandler : public DeepLinkEventHandler {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString answer MEMBER answer)

 public:
  static void Register() { qmlRegisterType<ProbeLinkHandler>("Probes", 1, 0, "ProbeLinkHandler"); }

  Task<bool> Handle(DeepLinkInfo data, EventArgsPtr) override {
    return ChainProbes::Answer(objectName() + " " + data.ToLogString(), answer);
  }

  QString answer = "pass";
};

class ProbeNotificationHandler : public NotificationEventHandler {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString answer MEMBER answer)

 public:
  static void Register() { qmlRegisterType<ProbeNotificationHandler>("Probes", 1, 0, "ProbeNotificationHandler"); }

  Task<bool> Handle(NotificationEventData data, EventArgsPtr) override {
    return ChainProbes::Answer(objectName() + " " + data.Action(), answer);
  }

  QString answer = "pass";
};

/// Takes the page action named by its asset, and notes the message it was given.
class ProbePageHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString action MEMBER action)

 public:
  static void Register() { qmlRegisterType<ProbePageHandler>("Probes", 1, 0, "ProbePageHandler"); }

  QString ActionName() const override { return action; }
  Task<bool> HandleAction(DeepLinkInfo, EventArgsPtr) override { co_return true; }
  Task<bool> HandleAction(QString, Json message, std::shared_ptr<const NotificationCenterArgs>) override {
    ChainProbes::asked << objectName() + " " + QString::fromStdString(message.dump());
    co_return true;
  }

  QString action;
};
