// What to do when a state starts or finishes: an action, or, for the older behaviour, a channel to raise.
#pragma once

#include <QPointer>

#include "ui/animation/AnimatorEventChannel.h"
#include "ui/animation/IClipEventAction.h"

class ClipEvent : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(EventType eventType MEMBER eventType)
  /// Read by `AnimatorStateChangedBehaviour`.
  Q_PROPERTY(IClipEventAction* eventAction MEMBER eventAction)
  /// Read by `AnimatorStateChangedBehaviourDeprecated`.
  Q_PROPERTY(AnimatorEventChannel* eventChannel MEMBER eventChannel)

 public:
  enum class EventType { OnStarted = 0, OnFinished = 1 };
  Q_ENUM(EventType)

  EventType eventType = EventType::OnStarted;
  QPointer<IClipEventAction> eventAction;
  QPointer<AnimatorEventChannel> eventChannel;
};
