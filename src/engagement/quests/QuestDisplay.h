// One row of the quest list: the quest's text, its progress bar animating the gain since the last visit, its reward
// in a frame, and a button that plays towards the quest or claims its reward from the server.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

#include "data/models/IndividualQuestConfig.h"
#include "data/models/ServerResponse.h"
#include "engagement/quests/QuestClaimButton.h"
#include "engagement/quests/QuestCompleteResult.h"
#include "engagement/quests/QuestRewardDisplay.h"
#include "engine/tasks/Task.h"

class DeltaProgressBar;
class RewardLoader;
class ULogPrefixer;

class QuestDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QuestClaimButton* questClaimButton MEMBER questClaimButton)
  Q_PROPERTY(RewardLoader* rewardLoader MEMBER rewardLoader)
  Q_PROPERTY(QQuickItem* descriptionText MEMBER descriptionText)
  Q_PROPERTY(QQuickItem* progressText MEMBER progressText)
  Q_PROPERTY(DeltaProgressBar* progressBar MEMBER progressBar)
  Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage)
  Q_PROPERTY(QQuickItem* darkenRewardFrameImage MEMBER darkenRewardFrameImage)
  Q_PROPERTY(QQmlListProperty<QQuickItem> alphaImages READ AlphaImages)
  Q_PROPERTY(QQmlListProperty<QQuickItem> alphaText READ AlphaText)
  Q_PROPERTY(QQuickItem* progressOverlayFill MEMBER progressOverlayFill)
  /// The two colour schemes, each a background, a finished bar and the alpha of the faded elements.
  Q_PROPERTY(QColor unclaimedBgColor MEMBER unclaimedBgColor)
  Q_PROPERTY(QColor unclaimedFinishedQuestProgressBarColor MEMBER unclaimedFinishedQuestProgressBarColor)
  Q_PROPERTY(double unclaimedElementAlpha MEMBER unclaimedElementAlpha)
  Q_PROPERTY(QColor claimedBgColor MEMBER claimedBgColor)
  Q_PROPERTY(QColor claimedFinishedQuestProgressBarColor MEMBER claimedFinishedQuestProgressBarColor)
  Q_PROPERTY(double claimedElementAlpha MEMBER claimedElementAlpha)

 public:
  using Quest = std::shared_ptr<IndividualQuestConfig>;
  using QuestCompleteResult = ::QuestCompleteResult;
  using QuestClaimAttemptEventHandler = std::function<void(const Quest& quest)>;
  using QuestClaimedEventHandler = std::function<void(QuestRewardDisplay* reward, const QuestCompleteResult& result)>;
  using Command = std::function<void()>;

  struct QuestColorScheme {
    QColor bgColor;
    QColor finishedQuestProgressBarColor;
    double elementAlphaColor = 1;
  };

  enum class ResultCode { Claim, InvalidQuestId, AlreadyClaimed, NotEnoughPlays };
  Q_ENUM(ResultCode)
  class QuestCompletionResponse;

  static constexpr auto QUEST_PROGRESS_FORMAT = "{0}/{1}";
  static constexpr auto kCLAIMED_TEXT = "Claimed";
  static constexpr auto kCLAIMABLE_TEXT = "Claim";
  static constexpr auto kNOT_CLAIMABLE_TEXT = "Play";
  static constexpr auto kQUEST_ALREADY_CLAIMED_TEXT = "You've already claimed this quest!";
  static constexpr auto kQUEST_COMPLETE_FUNC_NAME = "zorvosdk-questComplete";

  static const ULogPrefixer& Log();

  /// Nothing changes when the row shows an equal quest already. A negative required progress fails.
  Task<> SetupAsync(Quest config, QuestClaimAttemptEventHandler onAttemptEventHandlerClaim,
                    QuestClaimedEventHandler onQuestClaimed, Command onNotClaimableClick, int previousProgress);

  Q_INVOKABLE void OnClaimButtonClicked();
  /// Claims only a claimable quest that is not being claimed.
  Q_INVOKABLE void AttemptClaim();
  bool Claimable() const { return _questConfig && _questConfig->CanBeClaimed(); }
  bool IsClaiming() const { return _isClaiming; }
  const Quest& QuestConfig() const { return _questConfig; }
  QuestRewardDisplay* RewardItem() const { return _rewardItem; }
  void SetAllowedToEnterGame(bool allowed);

  /// Developer commands.
  Q_INVOKABLE void SetClaimed() { SetClaimedLook(true); }
  Q_INVOKABLE void TestClaimAnimation();

  QPointer<QuestClaimButton> questClaimButton;
  QPointer<RewardLoader> rewardLoader;
  QPointer<QQuickItem> descriptionText;
  QPointer<QQuickItem> progressText;
  QPointer<DeltaProgressBar> progressBar;
  QPointer<QQuickItem> backgroundImage;
  QPointer<QQuickItem> darkenRewardFrameImage;
  QList<QPointer<QQuickItem>> alphaImages;
  QList<QPointer<QQuickItem>> alphaText;
  QPointer<QQuickItem> progressOverlayFill;
  QColor unclaimedBgColor;
  QColor unclaimedFinishedQuestProgressBarColor;
  double unclaimedElementAlpha = 1;
  QColor claimedBgColor;
  QColor claimedFinishedQuestProgressBarColor;
  double claimedElementAlpha = 0.5;

 signals:
  void questSuccessfullyClaimed(const QuestCompleteResult& result);

 private:
  /// Not a member coroutine: a claim answered after its row has gone still marks the quest, shared with the
  /// window's model, and then asks for the configuration again.
  static Task<> Claim(QPointer<QuestDisplay> row, Quest quest);
  static Task<> ClaimFromServer(QPointer<QuestDisplay> row, Quest quest);
  void OnClaimAnswered(const QuestCompleteResult& result);
  /// The look of a claimed or an open quest.
  void SetClaimedLook(bool claimed);
  bool DefaultInteractableState() const;
  QuestColorScheme SchemeFor(bool claimed) const;
  QQmlListProperty<QQuickItem> AlphaImages();
  QQmlListProperty<QQuickItem> AlphaText();

  QPointer<QuestRewardDisplay> _rewardItem;
  QuestClaimAttemptEventHandler _onAttemptClaim;
  QuestClaimedEventHandler _onQuestClaimed;
  Command _onNotClaimableClick;
  Quest _questConfig;
  bool _allowedToEnterGame = true;
  bool _isClaiming = false;
};

class QuestDisplay::QuestCompletionResponse final : public ServerResponse<QuestCompleteResult, ResultCode> {
 public:
  QuestCompletionResponse();
  bool Success() const override { return ResponseCode() == ResultCode::Claim; }

 protected:
  QString ResultCodeKeyName() const override { return "status"; }
  QuestCompleteResult ParseResultFrom(const Json& data) const override;
};
