#include "ui/animation/AnimatorStateChangedBehaviourDeprecated.h"

void AnimatorStateChangedBehaviourDeprecated::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/,
                                                           int /*layer*/) {
  Raise(ClipEvent::EventType::OnStarted, animator);
}

void AnimatorStateChangedBehaviourDeprecated::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/,
                                                          int /*layer*/) {
  Raise(ClipEvent::EventType::OnFinished, animator);
}

// A listener may move an animator on, and so reach another of these behaviours inside this call. The shared list is
// taken out while it is raised, so such a call finds it empty and gathers into a list of its own; the one taken is
// given back for reuse.
void AnimatorStateChangedBehaviourDeprecated::Raise(ClipEvent::EventType type, Animator& animator) const {
  QList<QPointer<ClipEvent>> buffer = std::exchange(ClipEventBuffer, {});
  buffer.clear();
  for (auto* event : _clipEvents) {
    if (event->eventType == type && event->eventChannel) buffer << event;
  }
  for (const auto& event : std::as_const(buffer)) {
    if (event && event->eventChannel) event->eventChannel->Raise(&animator);
  }
  buffer.clear();
  if (ClipEventBuffer.isEmpty()) ClipEventBuffer = std::move(buffer);
}

#include "moc_AnimatorStateChangedBehaviourDeprecated.cpp"
