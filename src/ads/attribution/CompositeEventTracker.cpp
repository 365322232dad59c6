/*
 * Fires once all the tracked milestones have fired, whichever run each fired in. After a short
 * wait it either fires at once or subscribes to those still open, and each event then leads to a
 * fresh check of the whole set. Progress is read from the milestones; only the composite's own
 * flag is stored.
 */
#include "ads/attribution/CompositeEventTracker.h"

#include "engine/core/WeakListProperty.h"
#include "engine/tasks/Wait.h"

QQmlListProperty<DownFunnelEvent> CompositeEventTracker::Tracked() {
  return WeakListProperty(this, _tracked);
}

void CompositeEventTracker::OnEventHandlerInitialized() {
  StartRoutine(WaitForOtherEventsToInit());
}

Routine CompositeEventTracker::WaitForOtherEventsToInit() {
  // The milestone handler initialises its trackers one after another, so those later in its list
  // would still look unfired without this wait.
  co_await Wait::EndOfFrame();
  if (!HaveTokenForCurrentGame()) co_return SetEnabled(false);
  if (_state.triggered) {
    Log().LogVerbose("already triggered");
    co_return SetEnabled(false);
  }
  LoadState(_state, "WaitForOtherEventsToInit");
  if (_state.triggered) co_return SetEnabled(false);
  // Milestones that fired in an earlier run, or before this one attached, count through their own state.
  if (HaveAllFired()) co_return Trigger();
  for (const auto& tracked : std::as_const(_tracked)) {
    if (tracked && !tracked->HasTriggered()) {
      tracked->OnTriggered.Subscribe(this, &CompositeEventTracker::OnEventTriggered);
    }
  }
}

void CompositeEventTracker::OnEventTriggered(DownFunnelEvent& evt) {
  try {
    Log().LogVerbose("Event '" + evt.Description() + "' detected");
    evt.OnTriggered.Unsubscribe(this, &CompositeEventTracker::OnEventTriggered);
    if (_state.triggered) return Log().LogVerbose("already triggered, ignoring");
    // The sender already counts, as trackers set their flag before raising the event. With A fired
    // earlier and B and C open, B's event leaves C's token in the log, and C's event fires the
    // composite.
    if (HaveAllFired()) return Trigger();
    Log().LogVerbose("now waiting on " + TokensNotFired().join(","));
  } catch (...) {
    Log().Log(std::current_exception(), "OnEventTriggered");
  }
}

bool CompositeEventTracker::HaveAllFired() const {
  // all_of is true for an empty range, so an empty set is ruled out first. A destroyed milestone
  // counts as not fired.
  return !_tracked.isEmpty() &&
         std::ranges::all_of(_tracked, [](const auto& tracked) { return tracked && tracked->HasTriggered(); });
}

QStringList CompositeEventTracker::TokensNotFired() const {
  QStringList tokens;
  for (const auto& tracked : _tracked) {
    if (tracked && !tracked->HasTriggered()) tokens << tracked->EventToken();
  }
  return tokens;
}

void CompositeEventTracker::Trigger() {
  _state.triggered = true;
  SaveState(_state);
  DownFunnelEvent::Trigger();
}

#include "moc_CompositeEventTracker.cpp"
