/*
 * Shows a quest's progress in step with the coin flight. The flight's start picks the quest into
 * _questData and begins loading its reward; the flight's end sets up a paused bar and activates
 * the pop-up. From there control returns through bound events: the end of the appearing clip
 * resumes the bar, the bar's own events start Disappear(), and that routine ends by opening the
 * streak window if the quest was completed. _questCompleted, set in Animate(), decides between the
 * two endings.
 */
#include "engagement/streak_animation/QuestProgressAnimation.h"

#include <QtNumeric>

#include <algorithm>

#include "data/models/UserRewardConfig.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "engine/core/Console.h"
#include "engine/motion/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/channels/Command.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "game/rewards/PointsAnimation.h"
#include "game/rewards/RewardAnimation.h"
#include "shell/navigation/CashOutFlow.h"
#include "shell/navigation/SignInFlow.h"
#include "ui/widgets/DeltaProgressBar.h"

void QuestProgressAnimation::Initialize(std::shared_ptr<ICommand> openStreakWindow) {
  if (!openStreakWindow) throw ArgumentNullError("openStreakWindow");
  _openStreakWindow = std::move(openStreakWindow);
  // Owned by this component: they end when it is destroyed.
  RewardAnimation::AnimationStarted.Subscribe(this, &QuestProgressAnimation::OnAnimationStarted);
  RewardAnimation::AnimationFinished.Subscribe(this, &QuestProgressAnimation::OnAnimationFinished);
  // Stays hidden until Animate() has a change to show.
  SceneObject::SetActive(Item(), false);
}

double QuestProgressAnimation::Fraction(int progress, int requiredProgress) {
  // The server may ask for nothing; such a quest is done the moment it exists.
  if (requiredProgress <= 0) return 1;
  // The cast comes before the division, so 3 of 10 gives 0.3 and not an integer 0; 12 of 10 is
  // held at 1.
  return std::clamp(static_cast<double>(progress) / requiredProgress, 0.0, 1.0);
}

void QuestProgressAnimation::OnAnimationStarted() {
  // A pop-up still up from an earlier flight is hidden, so that activating it again restarts its
  // appearance.
  if (SceneObject::IsActiveInHierarchy(Item())) SceneObject::SetActive(Item(), false);
  ChooseQuest();
}

void QuestProgressAnimation::ChooseQuest() {
  // Checked ahead of IsCreated(), so that shutting down is not logged as an error.
  if (PointsAnimation::IsShuttingDown()) return;
  if (!PointsAnimation::IsCreated()) {
    _log.LogError("PointsAnimation not created");
    return;
  }
  const PointsAnimation& points = *PointsAnimation::Instance();
  const auto& current = points.CurrentUserRewardConfig();
  if (!current) {
    _log.LogError("pa.URC is null");
    return;
  }
  const auto& before = points.PreviousUserRewardConfig();
  std::shared_ptr<const QuestConfig> previous;
  std::shared_ptr<const QuestConfig> updated;
  if (before && before->QuestConfig()) {
    previous = before->QuestConfig();
    updated = current->QuestConfig();
    if (!updated) {
      _log.LogError("no new progress");
      return;
    }
  } else {
    // Without an earlier configuration the current one stands on both sides, so both pointers are
    // set when they are dereferenced below.
    previous = updated = current->QuestConfig();
    if (!updated) {
      _log.LogError("no previous progress");
      return;
    }
  }
  const bool reset = QuestConfig::HaveQuestsReset(*updated, *previous);
  if (QuestData::FindProgressedQuest(reset, updated->Quests(), previous->Quests(), _questData)) {
    // Loading begins at the start of the flight, which gives the reward the flight's duration to
    // arrive before the pop-up shows.
    LoadQuestRewardIfNeededFireAndForget();
  } else {
    _questData = QuestData::Invalid();
    _log.Log("no quest progress made");
  }
}

void QuestProgressAnimation::LoadQuestRewardIfNeededFireAndForget() {
  if (!rewardLoader || !_questData.IsValid()) return;
  LoadQuestReward(_questData.NewState()->Reward(), _questData.NewState()->RewardAmount());
}

Task<> QuestProgressAnimation::LoadQuestReward(IndividualQuestConfig::RewardType reward, int amount) {
  // The caller drops the task, so a failure has to be caught and logged here; the pop-up goes on
  // without the reward.
  try {
    co_await rewardLoader->SetupAsync(QuestRewardDisplay::DisplayContext::Unclaimed, reward, amount);
  } catch (...) {
    _log.Log(std::current_exception(), "LoadQuestRewardIfNeededFireAndForget");
  }
}

void QuestProgressAnimation::OnAnimationFinished() {
  if (_questData.IsValid()) {
    Animate(_questData.NewProgress(), _questData.PreviousProgress(), _questData.RequiredProgress());
  }
}

void QuestProgressAnimation::Animate(int newProgress, int oldProgress, int requiredProgress) {
  if (newProgress == oldProgress) {
    Console::Warning("no change in quest progress, not animating", this);
    return;
  }
  // Must be set before the bar runs, because the bar's event handler and Disappear() both read it.
  _questCompleted = newProgress >= requiredProgress;
  if (progressText) progressText->setProperty("text", QString("%1/%2").arg(newProgress).arg(requiredProgress));
  const double before = Fraction(oldProgress, requiredProgress);
  const double after = Fraction(newProgress, requiredProgress);
  if (progressBar) {
    progressBar->SetProgress(before, after, false, true);
    // Held here until OnAppeared(), so that the bar does not grow before the pop-up has finished
    // appearing.
    progressBar->Pause();
  }
  // The raw numbers can differ while the bar does not: 12 and then 14 of 10 are both full, and the
  // pop-up stays hidden. The 1 is added because qFuzzyCompare() compares relatively and does not
  // work against 0.
  if (qFuzzyCompare(1 + before, 1 + after)) return;
  SceneObject::SetActive(ownAnimator ? ownAnimator->Item() : Item(), true);
}

void QuestProgressAnimation::OnAppeared() {
  if (progressBar && progressBar->Resume()) return;
  Console::Warning("failed to resume progress bar", this);
  OnProgressFinishedChanging();
}

void QuestProgressAnimation::OnProgressFinishedChanging() {
  // A completed quest waits for the bar's filled event instead.
  if (_questData.IsValid() && _questCompleted) return;
  emit questProgressNotCompleted();
  StartRoutine(Disappear());
}

void QuestProgressAnimation::OnProgressFilled() {
  emit questProgressCompleted();
  StartRoutine(Disappear());
}

void QuestProgressAnimation::OnBurstEffect() {
  if (completedBurstPs) completedBurstPs->Play();
  emit burstEffect();
}

Routine QuestProgressAnimation::Disappear() {
  if (_questCompleted && ownAnimator) {
    ownAnimator->SetTrigger(kComplete);
    // Gives the animator a frame to act on the trigger before its times are read.
    co_await Wait::NextFrame();
    // Waits for the slowest layer: with layers at 1 and 0.4 it goes on waiting. The animator is
    // checked anew on each poll, as it may be destroyed meanwhile, which ends the wait.
    co_await Wait::While([this] {
      if (!ownAnimator) return false;
      for (int layer = 0; layer < ownAnimator->LayerCount(); ++layer) {
        if (ownAnimator->NormalizedTime(layer) < 1) return true;
      }
      return false;
    });
  }
  // Unscaled time keeps a paused or slowed game from stretching the delay.
  co_await Wait::Seconds(delayBeforeDisappear, TimeBase::Unscaled);
  if (ownAnimator) ownAnimator->SetTrigger(kDisappear);
  // NagToClaim() asks which scene is loaded, so a running scene change has to end first.
  co_await Wait::While([] { return SceneChecker::IsLoading(); });
  if (_questCompleted) NagToClaim();
}

void QuestProgressAnimation::NagToClaim() const {
  if (SceneChecker::SceneLoaded("dashboard") || CashOutFlow::IsQueued() || SignInFlow::IsQueued()) {
    Console::Warning("quest progress: already in dashboard or in a flow, not opening streak window automatically",
                     this);
    return;
  }
  // The local copy keeps the command alive while it executes, even if this component goes away
  // during the call.
  if (const std::shared_ptr<ICommand> open = _openStreakWindow) open->Execute();
}

void QuestProgressAnimation::Test() {
  RunTest(5);
}

void QuestProgressAnimation::TestComplete() {
  RunTest(10);
}

void QuestProgressAnimation::RunTest(int newProgress) {
  using Reward = IndividualQuestConfig::RewardType;
  // Skips ChooseQuest() and enters where a finished flight does. From 3 of 10, a new progress of 5
  // moves the bar from 0.3 to 0.5, while 10 fills it and takes the completed path, including the
  // attempt to open the streak window.
  const auto before = IndividualQuestConfig::Create("test", 3, 10, "description", false, Reward::StreakTokens, 100,
                                                    IndividualQuestConfig::QuestType::PlayAnyGame);
  _questData = QuestData::Create(false, before->Mutate(false, newProgress), before);
  LoadQuestRewardIfNeededFireAndForget();
  OnAnimationFinished();
}

#include "moc_QuestProgressAnimation.cpp"
