/*
 * Delivers milestone tokens to the attribution SDK and keeps them across runs until they are
 * confirmed. SendEvent puts a token into the stored buffer, Transmit hands it to the SDK, and a
 * success report moves it to the stored list of sent tokens. Tokens left from an earlier run, or
 * accepted before the SDK started, go out in a delayed pass after the start. The in-progress flag
 * on the shared buffer entry keeps these paths from sending the same token side by side.
 */
#include "ads/attribution/DownFunnelEventHandler.h"

#include "ads/attribution/AttributionHandler.h"
#include "ads/attribution/DownFunnelEvent.h"
#include "backend/startup/BackendManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/tasks/Wait.h"

namespace {

constexpr auto kTokenParameter = "down_funnel_event_token";

}  // namespace

void DownFunnelEventHandler::OnStart() {
  StartRoutine(StartUp());
}

Routine DownFunnelEventHandler::StartUp() {
  for (DownFunnelEvent* milestone : Find::AllInChildren<DownFunnelEvent>(Item())) {
    _milestones << milestone;
    _recognizedEvents << milestone->EventToken();
  }
  Console::Log(
      Format("{0} found {1} down funnel events that will be initialized", _log.PrependMessage(), _milestones.size()));
  // Must precede the registration below: with the SDK already started, the observer runs at once
  // and looks at the buffer.
  LoadStoredLists();

  AttributionHandler::OnAttributionStarted(this, [this] { OnAttributionInitialized(); });
  AttributionHandler::OnEventSuccess.Subscribe(this, &DownFunnelEventHandler::OnEventSuccess);
  AttributionHandler::OnEventFailure.Subscribe(this, &DownFunnelEventHandler::OnEventFailure);

  co_await Wait::Until([] { return BackendManager::IsReady(); });
  for (const auto& milestone : std::as_const(_milestones)) {
    // A milestone may have been destroyed during the wait; its pointer is then null.
    if (milestone) milestone->OnEventHandlerInitialized();
  }
}

void DownFunnelEventHandler::LoadStoredLists() {
  try {
    _eventBuffer.Load(kBufferKey);
  } catch (...) {
    _log.Log(std::current_exception(), "DownFunnelEventHandler:Start");
  }
  // A separate try, so an unreadable buffer does not keep the list of sent tokens from loading.
  try {
    _persistent.Load(kSentKey);
  } catch (...) {
    _log.Log(std::current_exception(), "DownFunnelEventHandler:Start");
    _persistent = {};
  }
}

void DownFunnelEventHandler::SendEvent(const QString& eventToken) {
  // Thrown outside the try block, so the caller sees it; the catch below would only log it.
  if (eventToken.isNull()) throw ArgumentNullError("eventToken");
  try {
    if (!_recognizedEvents.contains(eventToken)) {
      return Console::Error("event " + eventToken +
                            " not recognized, make sure you set it up correctly and aren't sending rando garbage to "
                            "the down funnel event handler");
    }
    // The buffer holds tokens that are waiting or under way, the sent list those confirmed.
    // Checking both refuses a repeat at either stage.
    if (_eventBuffer.GetEvent(eventToken))
      return _log.LogWarning("event '" + eventToken + "' already buffered, ignoring");
    if (_persistent.Contains(eventToken)) return _log.LogError("event '" + eventToken + "' was already sent! ignoring");

    _eventBuffer.Add(eventToken);
    // Stored before the sending, so a token whose run ends before the confirmation is found again
    // at the next start.
    _eventBuffer.Save(kBufferKey);
    // If the SDK is not ready, the entry stays in the buffer for the pass that
    // OnAttributionInitialized starts.
    if (AttributionHandler::IsReady()) return Transmit(*_eventBuffer.GetEvent(eventToken), false);
    _log.Log("the attribution SDK is not ready yet; event '" + eventToken + "' is queued for later transmission");
  } catch (...) {
    _log.LogError("failed to send event '" + eventToken + "'");
    _log.Log(std::current_exception(), "SendEvent");
  }
}

void DownFunnelEventHandler::Transmit(BufferedEvent& entry, bool retransmission) {
  if (entry.TransmissionInProgress) {
    return Console::Error("event '" + entry.token + "' is already being transmitted or queued for transmission");
  }
  // The flag lives in memory only, as the buffer stores just the tokens. It is cleared by a final
  // failure or just before a retransmission.
  entry.TransmissionInProgress = true;
  _log.Log("tracking event " + entry.token + "...");
  AttributionHandler::TrackEvent({.eventToken = entry.token});
  LogTokenEvent(retransmission ? "down_funnel_event_retransmitted" : "down_funnel_event_transmitted", entry.token);
}

void DownFunnelEventHandler::OnEventSuccess(const Attribution::EventSuccess& success) {
  const QString& token = success.eventToken;
  // The service reports every event of the app; only the milestones' are this handler's.
  if (!_recognizedEvents.contains(token)) {
    return Console::Error("DownFunnelEventHandler event success, but unrecognized event " + token);
  }
  _eventBuffer.RemoveEvent(token);
  _eventBuffer.Save(kBufferKey);
  _persistent.Add(token);
  _persistent.Save(kSentKey);
  _log.Log("successfully sent event " + token);
  LogTokenEvent("down_funnel_event_succeeded", token);
}

void DownFunnelEventHandler::OnEventFailure(const Attribution::EventFailure& failure) {
  const QString token = failure.eventToken.isNull() ? QString("") : failure.eventToken;
  if (!_recognizedEvents.contains(token)) {
    return Console::Error("DownFunnelEventHandler event failure - unrecognized event " + token);
  }
  _log.LogError(Format("failed to send event {0}: {1}; Retry: {2}", token, failure.message,
                       failure.willRetry ? "True" : "False"));
  LogTokenEvent("down_funnel_event_failed", token);

  const auto entry = _eventBuffer.GetEvent(token);
  if (!entry) {
    if (!failure.willRetry) _log.LogError("received failure for '" + token + "' but it's not found in buffer");
    return;
  }
  // With a retry announced, the SDK still owns the sending. If that report concerns an idle entry,
  // the flag goes from false to true and the retransmission pass passes it over.
  if (!failure.willRetry) {
    // It waits for the next run's retransmission pass.
    entry->TransmissionInProgress = false;
  } else if (!entry->TransmissionInProgress) {
    _log.LogVerbose("event '" + token + "' marked as in-progress due to retry");
    entry->TransmissionInProgress = true;
  }
}

void DownFunnelEventHandler::OnAttributionInitialized() {
  // The exchange comes first, so the start counts as seen even with an empty buffer, and at most
  // one pass begins per run.
  if (std::exchange(_hasSeenStart, true) || _eventBuffer.IsEmpty()) return;
  _log.Log(Format("found {0} idle events in buffer", _eventBuffer.IdleEvents().size()));
  StartRoutine(RetransmitPendingEvents());
}

Routine DownFunnelEventHandler::RetransmitPendingEvents() {
  co_await Wait::Seconds(kRETRY_DELAY);
  // Read after the delay, since reports that arrive meanwhile can remove entries or change their
  // flags.
  const auto idle = _eventBuffer.IdleEvents();
  if (_eventBuffer.IsEmpty()) co_return _log.Log("all idle events were sent; none remain");
  _log.Log(Format("found {0} idle events, queuing for re-transmission", idle.size()));
  // IdleEvents returns a separate list, so routines that change flags or the buffer do not disturb
  // this loop.
  for (const auto& entry : _eventBuffer.IdleEvents()) StartRoutine(WaitAndThenRetransmitEvent(entry));
}

// The entry is taken by value: the coroutine then shares ownership, and the token stays readable
// after the wait even if the buffer has dropped it.
Routine DownFunnelEventHandler::WaitAndThenRetransmitEvent(std::shared_ptr<BufferedEvent> entry) {
  if (entry->TransmissionInProgress) co_return;
  // Claims the entry for the whole wait. With two delays of 15 seconds, a token goes out about 30
  // seconds after the pass was started.
  entry->TransmissionInProgress = true;
  co_await Wait::Seconds(kRETRY_DELAY);
  if (!_eventBuffer.GetEvent(entry->token)) {
    co_return _log.Log("pending " + entry->token + " was successfully sent, aborting retransmission");
  }
  _log.Log("re-transmitting " + entry->token);
  // Transmit refuses an entry whose flag is set, so the claim is released first. Nothing is
  // awaited between the two lines, so no other main-thread routine can step in.
  entry->TransmissionInProgress = false;
  Transmit(*entry, true);
}

void DownFunnelEventHandler::LogTokenEvent(const QString& eventName, const QString& eventToken) const {
  _log.LogEventQueued(eventName, {{kTokenParameter, eventToken}});
}

#include "moc_DownFunnelEventHandler.cpp"
