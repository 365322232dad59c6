/*
 * Forwards an animator state's entry and exit to the clip events declared for it in QML. Both
 * callbacks share one method, which picks the events of the matching type and runs their actions
 * before it returns, with the same animator, state and layer.
 */
#include "ui/animation/AnimatorStateChangedBehaviour.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/motion/Animator.h"

void AnimatorStateChangedBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
  IssueEvents(ClipEvent::EventType::OnStarted, animator, state, layer);
}

void AnimatorStateChangedBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
  IssueEvents(ClipEvent::EventType::OnFinished, animator, state, layer);
}

void AnimatorStateChangedBehaviour::IssueEvents(ClipEvent::EventType type, Animator& animator,
                                                const AnimatorStateInfo& state, int layer) const {
  if (debug) {
    Console::Log(Format("{0} issuing events for {1}", animator.Name(),
                        QMetaEnum::fromType<ClipEvent::EventType>().valueToKey(static_cast<int>(type))));
  }
  // By weak handle: an action may end the events after it.
  QList<QPointer<ClipEvent>> events;
  for (auto* event : _clipEvents) events << event;
  for (const auto& event : events) {
    // Tested at each turn, not while copying: an earlier action may have deleted this event or its
    // action, and both weak pointers then read null.
    if (event && event->eventType == type && event->eventAction) event->eventAction->Execute(animator, state, layer);
  }
}

#include "moc_AnimatorStateChangedBehaviour.cpp"
