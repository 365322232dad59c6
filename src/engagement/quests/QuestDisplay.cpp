/*
 * Takes one quest row from setup, through a claim on the server, to its claimed look. SetupAsync
 * stores the quest and the window's handlers and draws the row; a click then goes to Claim, which
 * either runs the not-claimable command or waits for ClaimFromServer. The answer marks the shared
 * quest first and redraws the row from it afterwards. While a claim is under way, _isClaiming
 * keeps AttemptClaim from starting another and SetAllowedToEnterGame from touching the button. The
 * row can be destroyed during a claim, so the claim coroutines test their row pointer again after
 * waiting.
 */
#include "engagement/quests/QuestDisplay.h"

#include "backend/functions/CloudFunctions.h"
#include "data/models/AnswerMap.h"
#include "data/models/StreakConfig.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/streak_loaders/RewardLoader.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "shell/alerts/Alert.h"
#include "ui/widgets/DeltaProgressBar.h"

namespace {

using Code = QuestDisplay::ResultCode;
using RewardType = IndividualQuestConfig::RewardType;

// The match is exact, including case; a text that is not in the table gives Unknown instead of
// failing.
RewardType RewardTypeFrom(const QString& text) {
  static const QHash<QString, RewardType> kTypes = {{"PLAYER_POINTS", RewardType::PlayerPoints},
                                                    {"STREAK_POINTS", RewardType::StreakPoints},
                                                    {"STREAK_TOKENS", RewardType::StreakTokens},
                                                    {"KEEP_STREAK", RewardType::KeepStreak}};
  return kTypes.value(text, RewardType::Unknown);
}

void SetText(QQuickItem* text, const QString& value) {
  if (text) text->setProperty("text", value);
}

// Replaces only the alpha: the colour is read, changed and written back whole, so the item keeps
// its own red, green and blue.
void SetAlpha(QQuickItem* item, double alpha) {
  if (!item) return;
  auto color = item->property("color").value<QColor>();
  color.setAlphaF(static_cast<float>(alpha));
  item->setProperty("color", color);
}

}  // namespace

QuestDisplay::QuestCompletionResponse::QuestCompletionResponse() {
  AddResponseMapping("INVALID_QUEST_ID", Code::InvalidQuestId);
  AddResponseMapping("ALREADY_CLAIMED", Code::AlreadyClaimed);
  AddResponseMapping("NOT_ENOUGH_PLAYS", Code::NotEnoughPlays);
}

// The reward type is read strictly, the other values leniently. The cap stays empty when the
// server leaves it out, so that "no cap given" differs from a cap of 0.
QuestCompleteResult QuestDisplay::QuestCompletionResponse::ParseResultFrom(const Json& data) const {
  const AnswerMap answer(data);
  QuestCompleteResult result{.RewardAmount = answer.Lenient<int>("rewardAmount"),
                             .TotalTokens = answer.Lenient<int>("totalTokens"),
                             .Reward = RewardTypeFrom(answer.Strict<QString>("rewardType")),
                             .Maxed = answer.Lenient<bool>("maxed")};
  if (answer.Has("maxRewardItemsInSequence"))
    result.MaxItemsInRewardSequence = answer.Lenient<int>("maxRewardItemsInSequence");
  return result;
}

const ULogPrefixer& QuestDisplay::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<QuestDisplay>();
  return log;
}

Task<> QuestDisplay::SetupAsync(Quest config, QuestClaimAttemptEventHandler onAttemptEventHandlerClaim,
                                QuestClaimedEventHandler onQuestClaimed, Command onNotClaimableClick,
                                int previousProgress) {
  if (!config) throw ArgumentNullError("config");
  // This has to come before the clamp, since std::clamp is undefined when its upper bound lies
  // below its lower one. With 5 required, a previous progress of 9 becomes 5.
  if (config->RequiredProgress() < 0) throw ArgumentOutOfRangeError("RequiredProgress");
  previousProgress = std::clamp(previousProgress, 0, config->RequiredProgress());
  _isClaiming = false;
  // An equal quest leaves the row, its reward item and its earlier handlers as they are, and the
  // handlers just passed in are dropped. The claiming flag has been cleared even so.
  if (IndividualQuestConfig::Equals(_questConfig.get(), config.get())) co_return;

  // Stored before the reward is awaited, so that a click while it loads already finds the quest
  // and its handlers.
  _questConfig = config;
  _onNotClaimableClick = std::move(onNotClaimableClick);
  _onAttemptClaim = std::move(onAttemptEventHandlerClaim);
  _onQuestClaimed = std::move(onQuestClaimed);

  if (rewardLoader) {
    const auto context =
        config->Claimed() ? QuestRewardDisplay::DisplayContext::Claimed : QuestRewardDisplay::DisplayContext::Unclaimed;
    _rewardItem = co_await rewardLoader->SetupAsync(context, config->Reward(), config->RewardAmount());
  }

  if (progressBar) progressBar->SetProgress(0, 0, false, false);
  SetText(descriptionText, config->Description().value_or(QString()));
  SetText(progressText, Format(QUEST_PROGRESS_FORMAT, config->Progress(), config->RequiredProgress()));
  // A claimed quest skips this step because SetClaimedLook fills its bar. For an open one the bar
  // runs between fractions: with 4 required, a previous progress of 1 and a current one of 3, it
  // goes from 0.25 to 0.75.
  if (!config->Claimed() && progressBar) {
    const double required = config->RequiredProgress();
    // Nothing required would mean a division by zero, so the bar runs from empty to full instead.
    if (required <= 0) {
      progressBar->SetProgress(0, 1, false, true);
    } else {
      progressBar->SetProgress(previousProgress / required, config->Progress() / required, false, true);
    }
  }
  SetClaimedLook(config->Claimed());
}

QuestDisplay::QuestColorScheme QuestDisplay::SchemeFor(bool claimed) const {
  return claimed ? QuestColorScheme{claimedBgColor, claimedFinishedQuestProgressBarColor, claimedElementAlpha}
                 : QuestColorScheme{unclaimedBgColor, unclaimedFinishedQuestProgressBarColor, unclaimedElementAlpha};
}

// Draws the whole row for one of the two states. The colours follow the argument, but the button's
// interactability follows the stored quest, so a caller that claims a quest marks it before
// calling this.
void QuestDisplay::SetClaimedLook(bool claimed) {
  const QuestColorScheme scheme = SchemeFor(claimed);
  if (backgroundImage) backgroundImage->setProperty("color", scheme.bgColor);
  // SetClaimed can run before any setup, when there is no quest. LaunchGame is then a neutral
  // choice, as the claim button shows its ad icons only for PlayAnyGame.
  const auto type = _questConfig ? _questConfig->Type() : IndividualQuestConfig::QuestType::LaunchGame;
  if (claimed) {
    if (progressBar) {
      progressBar->SetProgress(1, 1, true, false);
      progressBar->OverrideFillColors(scheme.finishedQuestProgressBarColor, scheme.finishedQuestProgressBarColor);
    }
    if (progressOverlayFill) progressOverlayFill->setProperty("color", scheme.finishedQuestProgressBarColor);
    SceneObject::SetActive(darkenRewardFrameImage, true);
    if (questClaimButton) questClaimButton->SetState(ClaimButton::State::Claimed, kCLAIMED_TEXT, type);
  } else {
    SceneObject::SetActive(darkenRewardFrameImage, false);
    // At 3 of 5 the button says "Play", at 5 of 5 "Claim". Without a quest it counts as not
    // complete.
    const bool complete = _questConfig && _questConfig->Progress() >= _questConfig->RequiredProgress();
    if (questClaimButton) {
      questClaimButton->SetState(complete ? ClaimButton::State::Claimable : ClaimButton::State::NotClaimable,
                                 complete ? kCLAIMABLE_TEXT : kNOT_CLAIMABLE_TEXT, type);
    }
  }
  if (questClaimButton) questClaimButton->SetInteractable(DefaultInteractableState());
  for (const auto& item : alphaImages) SetAlpha(item, scheme.elementAlphaColor);
  for (const auto& item : alphaText) SetAlpha(item, scheme.elementAlphaColor);
}

// A missing or claimed quest gets no clickable button. Otherwise, while entering the game is not
// allowed, only quests that do not enter it stay clickable.
bool QuestDisplay::DefaultInteractableState() const {
  if (!_questConfig || _questConfig->Claimed()) return false;
  return _allowedToEnterGame || !_questConfig->WillEnterGame();
}

void QuestDisplay::SetAllowedToEnterGame(bool allowed) {
  // Kept even during a claim, when the button must stay off; the next call of
  // DefaultInteractableState picks it up.
  _allowedToEnterGame = allowed;
  if (!_questConfig || _isClaiming || !questClaimButton) return;
  questClaimButton->SetInteractable(DefaultInteractableState());
}

void QuestDisplay::OnClaimButtonClicked() {
  // Unlike AttemptClaim, this also passes on a quest that cannot be claimed yet, so that Claim can
  // run its play command.
  Claim(this, _questConfig);
}

void QuestDisplay::AttemptClaim() {
  // A quest that is not claimable is skipped here, so a forced claim of the whole list launches no
  // game or link.
  if (Claimable() && !_isClaiming) Claim(this, _questConfig);
}

// Both parameters are held by value: the shared pointer keeps the quest alive until the claim
// ends, while the QPointer turns null once the row is destroyed.
Task<> QuestDisplay::Claim(QPointer<QuestDisplay> row, Quest quest) {
  if (!row || !quest) co_return;
  if (row->_onAttemptClaim) row->_onAttemptClaim(quest);
  // The window's handler may have closed it.
  if (!row) co_return;
  if (!quest->CanBeClaimed()) {
    if (row->questClaimButton) row->questClaimButton->SetInteractable(false);
    if (row->_onNotClaimableClick) row->_onNotClaimableClick();
    co_return;
  }
  row->_isClaiming = true;
  // Settled hands a failure back as a value, so the code below can restore the row and clear the
  // flag instead of being skipped by an exception.
  const auto claim = co_await ClaimFromServer(row, quest).Settled();
  if (!claim.Succeeded()) {
    Log().Log(claim.Failure(), "ClaimQuest", false, true);
    if (row && row->questClaimButton) {
      // Computed afresh rather than simply switched on, because permission to enter the game may
      // have changed during the wait.
      row->questClaimButton->SetInteractable(row->DefaultInteractableState());
      row->questClaimButton->SetLoading(false);
    }
    Alert::SomethingWentWrong().Show();
  }
  if (row) row->_isClaiming = false;
}

Task<> QuestDisplay::ClaimFromServer(QPointer<QuestDisplay> row, Quest quest) {
  const QString id = quest->QuestId().value_or(QString());
  if (row->questClaimButton) {
    row->questClaimButton->SetInteractable(false);
    row->questClaimButton->SetLoading(true);
  }
  Log().Log("Claiming quest '" + id + "'...");
  const auto response = co_await CloudFunctions::CallHttpsFunctionAsync<QuestCompletionResponse>(
      kQUEST_COMPLETE_FUNC_NAME, std::make_shared<Json>(Json{{"questId", id}}));
  // The row may have gone while the server answered. The flag is cleared before the answer is
  // handled, so the handlers that OnClaimAnswered calls already see a row that is not claiming.
  if (row) {
    row->_isClaiming = false;
    if (row->questClaimButton) row->questClaimButton->SetLoading(false);
  }

  switch (response->ResponseCode()) {
    case Code::Claim:
      Log().Log("Quest '" + id + "' claimed successfully");
      ULog::LogEvent("claimed_quest", "quest_id", id);
      // Marked before the look is set, because SetClaimedLook asks the quest itself whether the
      // button may be clicked.
      quest->MarkClaimed();
      if (!row) {
        // With no row left, no handler will receive the new token total, so the user's reward
        // configuration is updated instead, unless the app is shutting down.
        if (!UserDataManager::IsShuttingDown() && UserDataManager::Instance()) {
          UserDataManager::Instance()->UpdateUserRewardConfigFireAndForget(false);
        }
        co_return;
      }
      row->SetClaimedLook(true);
      row->OnClaimAnswered(response->Result());
      co_return;
    // The row ends up looking claimed, but OnClaimAnswered is not called: no reward is reported to
    // the window and no signal is sent.
    case Code::AlreadyClaimed:
      Log().LogError(Format("failed to claim question '{0}': {1}", id, response->ResponseCode()));
      quest->MarkClaimed();
      if (row) row->SetClaimedLook(true);
      Alert("Error", kQUEST_ALREADY_CLAIMED_TEXT, true).SetPositiveButton("Okay").Show();
      co_return;
    case Code::InvalidQuestId:
    case Code::NotEnoughPlays:
      Log().LogError(Format("failed to claim question '{0}': {1}", id, response->ResponseCode()));
      Alert::SomethingWentWrong().Show();
      co_return;
  }
  // Claim receives this as a failed result, so it is logged, the button is restored and the
  // general alert appears.
  throw InvalidOperationError(Format("unrecognized response: {0}", static_cast<int>(response->ResponseCode())));
}

// Runs only for a successful claim. The reward item changes to its claimed context before the
// window's handler receives it, and the signal follows last.
void QuestDisplay::OnClaimAnswered(const QuestCompleteResult& result) {
  if (questClaimButton) {
    questClaimButton->SetLoading(false);
    questClaimButton->SetState(ClaimButton::State::Claimed, kCLAIMED_TEXT, _questConfig->Type());
  }
  if (_rewardItem) _rewardItem->SetContext(QuestRewardDisplay::DisplayContext::Claimed);
  if (_onQuestClaimed) _onQuestClaimed(_rewardItem, result);
  emit questSuccessfullyClaimed(result);
}

// Feeds the window's handler a made-up result without asking the server, marking the quest or
// sending the signal. With 40 cached tokens, a reward of 10 streak tokens gives a total of 50; any
// other reward leaves it at 40.
void QuestDisplay::TestClaimAnimation() {
  if (!_questConfig) return;
  const auto urc =
      UserDataManager::Instance() ? UserDataManager::Instance()->GetUserRewardConfigCachedValue() : nullptr;
  const int tokens = urc && urc->StreakConfig() ? urc->StreakConfig()->Tokens() : 0;
  const bool isTokens = _questConfig->Reward() == RewardType::StreakTokens;
  const QuestCompleteResult result{.RewardAmount = _questConfig->RewardAmount(),
                                   .TotalTokens = tokens + (isTokens ? _questConfig->RewardAmount() : 0),
                                   .Reward = _questConfig->Reward(),
                                   .Maxed = true};
  if (_onQuestClaimed) _onQuestClaimed(_rewardItem, result);
}

QQmlListProperty<QQuickItem> QuestDisplay::AlphaImages() {
  return WeakListProperty(this, alphaImages);
}

QQmlListProperty<QQuickItem> QuestDisplay::AlphaText() {
  return WeakListProperty(this, alphaText);
}

#include "moc_QuestDisplay.cpp"
