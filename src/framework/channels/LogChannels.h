// Text channels that write to the console instead of calling listeners.
#pragma once

#include "framework/channels/T1EventChannel.h"

class LogChannel : public T1EventChannel<QString> {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Ends in the virtual Raise, so the subclass decides the console level: Log("x") on a
  // LogChannelWarning reaches Console::Warning. A new kind of log channel therefore only needs to
  // override Raise.
  Q_INVOKABLE void Log(const QString& message) { Raise(message); }
};

class LogChannelDebug : public LogChannel {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Raise(const QString& text) override;
};

class LogChannelWarning : public LogChannel {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Raise(const QString& text) override;
};

class LogChannelError : public LogChannel {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Raise(const QString& text) override;
};
