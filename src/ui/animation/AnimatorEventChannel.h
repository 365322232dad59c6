// An event channel that carries the animator whose state raised it.
#pragma once

#include "framework/channels/T1EventChannel.h"

class Animator;

class AnimatorEventChannel : public T1EventChannel<Animator*> {
  Q_OBJECT
  QML_ELEMENT
};
