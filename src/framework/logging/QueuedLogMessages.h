// Keeps log texts and analytics events until they may be sent, and then sends what it has once a frame.
#pragma once

#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULog.h"

class ULog::QueuedLogMessages : public Singleton<QueuedLogMessages> {
 public:
  enum class MessageType { Log, Warning, Error, Verbose };

  /// Beyond this, texts push out the oldest. Actions are never dropped for space.
  static constexpr size_t kMAX_QUEUE_SIZE = 500;

  /// From any thread, whether or not the component exists yet.
  static void Add(const QString& text, MessageType type);
  static void Add(std::function<void()> action);

 protected:
  void OnUpdate() override;

 private:
  static void SendMessages();
  static void RunActions();
  void GiveUp();
};
