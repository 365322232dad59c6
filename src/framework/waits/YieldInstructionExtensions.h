// Turns a wait instruction into a task.
#pragma once

#include "framework/threading/ThreadHelper.h"

namespace YieldInstructionExtensions {

template <std::derived_from<WaitInstruction> Instruction>
Task<> AsTaskAsync(Instruction instruction) {
  return ThreadHelper::RunRoutineAsTask(std::make_shared<Instruction>(std::move(instruction)));
}

}  // namespace YieldInstructionExtensions
