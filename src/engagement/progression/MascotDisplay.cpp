#include "engagement/progression/MascotDisplay.h"

#include <cmath>

#include "engagement/progression/MascotReaction.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"

void MascotDisplay::OnEnable() {
  ClearReactions();
  Play(mascotIdleClip);
}

void MascotDisplay::OnDisable() {
  ClearReactions();
}

void MascotDisplay::ClearReactions() {
  if (SceneObject::IsActiveInHierarchy(Item())) _reaction.Stop();
  _pendingReactions.clear();
  _reaction = {};
}

void MascotDisplay::QueueReactionTo(IndividualQuestConfig::RewardType questRewardType) {
  if (!mascot) {
    ULog::LogWarning("No mascot, so no mascot reaction to " + EnumName(questRewardType));
    return;
  }
  QList<const MascotReaction*> matching;
  for (const MascotReaction* reaction : std::as_const(_mascotReactions)) {
    if (reaction && reaction->rewardType == questRewardType) matching.append(reaction);
  }
  if (matching.isEmpty()) {
    ULog::LogWarning("No mascot reaction defined for reward type " + EnumName(questRewardType));
    return;
  }
  QueueReactionSequence(matching.at(Random::Range(0, static_cast<int>(matching.size())))->sequence);
}

void MascotDisplay::QueueReactionSequence(const QStringList& clips) {
  if (!mascot || !SceneObject::IsActiveInHierarchy(Item())) return;
  for (const QString& clip : clips) _pendingReactions.enqueue(clip);
  if (!_reaction.IsRunning()) _reaction = StartRoutine(PlayReactions());
}

Routine MascotDisplay::PlayReactions() {
  // A reaction starts where the clip playing now comes round, so that the mascot never jumps mid-move.
  co_await WaitForCyclePoint();
  const AnimatorState* before = mascot ? mascot->CurrentState() : nullptr;
  const QString remembered = before ? before->Name : QString();
  const bool rememberedLoops = before && before->Loop;
  while (!_pendingReactions.isEmpty()) {
    Play(_pendingReactions.dequeue());
    co_await WaitForCyclePoint();
  }
  // A clip that did not loop had come to its end, so it comes back stopped on its last frame.
  if (mascot && !remembered.isEmpty()) mascot->Play(remembered, rememberedLoops ? 0 : 1);
  _reaction = {};
}

Routine MascotDisplay::WaitForCyclePoint() {
  if (!mascot) co_return;
  const AnimatorState* state = mascot->CurrentState();
  if (!state) co_return;
  const double pass = std::floor(state->NormalizedTime());
  // A clip that plays once has its cycle point at its end; one that loops, at the end of the pass it is in.
  co_await Wait::Until([this, state, pass] {
    const AnimatorState* now = mascot ? mascot->CurrentState() : nullptr;
    if (now != state) return true;
    return state->Loop ? std::floor(state->NormalizedTime()) > pass : state->NormalizedTime() >= 1;
  });
}

void MascotDisplay::Play(const QString& clip) {
  if (mascot && !clip.isEmpty()) mascot->Play(clip);
}

#include "moc_MascotDisplay.cpp"
