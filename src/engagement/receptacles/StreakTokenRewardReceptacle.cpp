/*
 * Loads a reward badge once and keeps it, then takes in rewards by type. Tokens and kept days go
 * through FlyTokens(), which hands the flight to the base class together with a completion step;
 * the two kinds of points are turned away with a warning. On both token paths the caller's
 * callback runs first and the maxed animation second.
 */
#include "engagement/receptacles/StreakTokenRewardReceptacle.h"

#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "engagement/streaks/StreakTheme.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "framework/logging/ULog.h"

using RewardType = IndividualQuestConfig::RewardType;

StreakTheme* StreakTokenRewardReceptacle::Theme() const {
  return theme ? theme.data() : StreakTheme::Retrieve();
}

Task<> StreakTokenRewardReceptacle::SetupAsync(int currentStreakTier) {
  Tweens::Kill(this);
  // The badge is kept in a QPointer, so a later call skips the load, and one made after the badge
  // was destroyed loads it again.
  if (!_rewardInstance && rewardLoader) {
    _rewardInstance = co_await rewardLoader->SetupAsync(
        Theme()->RewardReceptacleRef(), QuestRewardDisplay::DisplayContext::Unclaimed, RewardType::StreakTokens, 0);
  }
  // Runs on each call, so a change of tier on a loaded badge needs only another SetupAsync().
  if (enableTierEffects && _rewardInstance) _rewardInstance->EnableTierEffect(currentStreakTier);
}

void StreakTokenRewardReceptacle::AcceptRewardIntoReceptacle(QuestRewardDisplay* reward,
                                                             const QuestCompleteResult& questResult,
                                                             OnRewardCollected finishedCollectionCallback) {
  switch (questResult.Reward) {
    case RewardType::PlayerPoints:
    case RewardType::StreakPoints:
      ULog::LogWarning(Format("Reward '{0}' does not have an associated reward animation in this type of receptacle",
                              EnumName(questResult.Reward)));
      return;
    case RewardType::StreakTokens:
      if (questResult.RewardAmount > 0) return FlyTokens(reward, questResult, std::move(finishedCollectionCallback));
      // Tokens already at the top earn nothing more, which the server answers as an amount of 0.
      if (finishedCollectionCallback) finishedCollectionCallback(PendingRewardCount());
      // An amount of 0 with the maxed flag plays the animation without a flight; 0 without the
      // flag is logged as an error.
      if (questResult.Maxed) return ShowMaxTokenAnimation();
      ULog::LogError("Quest result has no reward amount");
      return;
    // A kept day flies whatever its amount is, since the check for 0 concerns tokens alone.
    case RewardType::KeepStreak: return FlyTokens(reward, questResult, std::move(finishedCollectionCallback));
    case RewardType::Unknown: ULog::LogError(Format("Unknown reward type '{0}'", EnumName(questResult.Reward))); return;
  }
  // Each case above returns, so only a value outside the listed ones gets here.
  throw ArgumentOutOfRangeError("questResult");
}

void StreakTokenRewardReceptacle::FlyTokens(QuestRewardDisplay* reward, const QuestCompleteResult& questResult,
                                            OnRewardCollected finished) {
  // Worked out before the flight and captured by value, so the completion step does not depend on
  // the caller's result object. A kept day never plays the maxed animation, even with the flag
  // set.
  const bool showsMaxed = questResult.Maxed && questResult.Reward == RewardType::StreakTokens;
  AnimateItemsFlyingToReceptacle(reward, questResult, {},
                                 [this, finished = std::move(finished), showsMaxed](int pending) {
                                   if (finished) finished(pending);
                                   if (showsMaxed) ShowMaxTokenAnimation();
                                 });
}

void StreakTokenRewardReceptacle::ShowMaxTokenAnimation() {
  ULog::Log("User has max tokens!");
  Fire(maxTokenAnimator, kMaxedTrigger);
}

#include "moc_StreakTokenRewardReceptacle.cpp"
