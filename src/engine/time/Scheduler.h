// Runs an action in the first frame in which its condition holds. All waits and deadlines are built on it.
#pragma once

#include <functional>

#include "engine/core/Registration.h"

namespace Scheduler {

enum class Phase {
  /// After the updates and tweens of each later frame.
  Update,
  /// After the late updates, starting with this frame's.
  EndOfFrame,
};

Registration When(std::function<bool()> condition, std::function<void()> action, Phase phase = Phase::Update);

/// For the frame loop.
void Run(Phase phase);

}  // namespace Scheduler
