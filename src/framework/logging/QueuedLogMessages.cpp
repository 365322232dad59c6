/*
 * Holds texts and actions in two queues that are filled from any thread and emptied in the frame
 * update. Once the backend exists, an update sends everything if analytics is on. Where consent is
 * missing and can no longer be asked for, it clears both queues instead and turns later entries
 * away.
 */
#include "framework/logging/QueuedLogMessages.h"

#include <atomic>

#include "engine/tasks/LockedQueue.h"
#include "framework/environment/EnvironmentHelper.h"

namespace {

struct Message {
  ULog::QueuedLogMessages::MessageType type;
  QString text;
};

// Atomic because `Add` reads it on any thread. `GiveUp` turns it off, and nothing here turns it on
// again.
std::atomic<bool> queuingAllowed = true;

// Built on first use, so a text can be queued before the component exists.
auto& QueuedMessages() {
  static LockedQueue<Message, ULog::QueuedLogMessages::kMAX_QUEUE_SIZE> messages;
  return messages;
}

auto& QueuedActions() {
  static LockedQueue<std::function<void()>> actions;
  return actions;
}

void WarnThatWeCantLog() {
  if (Application::Build().isDebug) {
    Console::Warning("QueuedLogMessages: not logging message because we'll never send it");
  }
}

// Never true on Android. Elsewhere it takes both: no consent, and no chance left to ask.
bool CanNeverSend() {
  const auto& hooks = FrameworkHooks::Get();
  return !EnvironmentHelper::IsAndroid() && !hooks.canAskTrackingPermission() && !hooks.hasAttConsent();
}

}  // namespace

void ULog::QueuedLogMessages::Add(const QString& text, MessageType type) {
  queuingAllowed ? QueuedMessages().Push({type, text}) : WarnThatWeCantLog();
}

void ULog::QueuedLogMessages::Add(std::function<void()> action) {
  queuingAllowed ? QueuedActions().Push(std::move(action)) : WarnThatWeCantLog();
}

void ULog::QueuedLogMessages::OnUpdate() {
  if (!FrameworkHooks::Get().isBackendCreated() || IsShuttingDown()) return;
  if (IsReadyToLog()) {
    SendMessages();
    RunActions();
  } else if (CanNeverSend()) {
    GiveUp();
  }
}

void ULog::QueuedLogMessages::SendMessages() {
  while (const auto message = QueuedMessages().Pop()) {
    // A muted verbose text has already been popped, so it is dropped and not kept for later.
    if (message->type != MessageType::Verbose || IsVerbose()) SendAll(message->text);
  }
}

void ULog::QueuedLogMessages::RunActions() {
  while (const auto action = QueuedActions().Pop()) {
    // One action that throws is logged, and the rest of the queue still runs.
    try {
      if (*action) (*action)();
    } catch (...) {
      LogError("QueuedLogMessages: failed to invoke action: " + MessageOf(std::current_exception()));
    }
  }
}

void ULog::QueuedLogMessages::GiveUp() {
  const auto& hooks = FrameworkHooks::Get();
  Console::Warning(
      Format("QueuedLogMessages: clearing all messages because we can never send them: "
             "Pm.Tracking: {0}; Pm.CanAsk: {1}; Terms.Agreed: {2}; status {3}; status2 {4}",
             hooks.isTrackingAllowed(), hooks.canAskTrackingPermission(), hooks.areTermsAgreed(),
             hooks.attributionTrackingStatus(), hooks.trackingStatus()));
  queuingAllowed = false;
  QueuedMessages().Clear();
  QueuedActions().Clear();
  SetEnabled(false);
}
