// The full-screen view of the streak programme: tier progression, piggy bank with its claim, the receptacles that
// quest rewards fly into and the quest list, kept in step with the reward configuration.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>
#include <optional>

#include "backend/auth/UserSnapshot.h"
#include "data/models/QuestConfig.h"
#include "data/models/StreakConfig.h"
#include "engagement/quests/QuestDisplay.h"
#include "engagement/streak_window/QuestProgressCache.h"
#include "engine/core/Event.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"
#include "framework/logging/ULogPrefixer.h"

class AbstractButton;
class ClaimButton;
class CountdownTimer;
class ICommand;
class PlayerPointRewardReceptacle;
class ProgressionDisplay;
class QuestListDisplay;
class StreakPointClaimButton;
class StreakPointRewardReceptacle;
class UserRewardConfig;

/// Made by a window loader, which hands it the command that removes it. It can hold the player inside until the
/// streak points (P) or the claimable quests (Q) are collected; the close button shows only while neither holds.
class StreakWindow : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* ownCanvas MEMBER ownCanvas)
  Q_PROPERTY(ProgressionDisplay* progressionDisplay MEMBER progressionDisplay)
  Q_PROPERTY(StreakPointRewardReceptacle* streakPointRewardReceptacle MEMBER streakPointRewardReceptacle)
  Q_PROPERTY(PlayerPointRewardReceptacle* playerPointRewardReceptacle MEMBER playerPointRewardReceptacle)
  Q_PROPERTY(QuestListDisplay* questListDisplay MEMBER questListDisplay)
  Q_PROPERTY(CountdownTimer* collectionDayTimer MEMBER collectionDayTimer)
  Q_PROPERTY(StreakPointClaimButton* claimButton MEMBER claimButton)
  Q_PROPERTY(CountdownTimer* questResetTimer MEMBER questResetTimer)
  Q_PROPERTY(Animator* ownAnimator MEMBER ownAnimator)
  Q_PROPERTY(ClaimButton* closeButton MEMBER closeButton)
  Q_PROPERTY(AbstractButton* forcedCollectButton MEMBER forcedCollectButton)
  Q_PROPERTY(AbstractButton* forcedQuestClaimButton MEMBER forcedQuestClaimButton)
  /// The key of the tier information's template.
  Q_PROPERTY(QString infoWindowTemplate MEMBER infoWindowTemplate)

 public:
  static constexpr auto kWindowName = "Streak Display Window";
  static constexpr auto kLoadingParameter = "Loading";
  static constexpr double kLINGERING_QUOTE_AND_POINT_ANIMATION_TIME = 2.0;

  /// Raised with true at the end of every completed build, with false by every close.
  static inline Event<bool> VisibilityChanged;
  static const ULogPrefixer& Log();
  /// What the player saw of the quests when a window last closed, for the whole run.
  static QuestProgressCache& CachedProgressFromLastVisit();

  /// Called by the loader right after making the window: the command removes it. The engine draws every canvas in
  /// screen space, so there is no camera to hand over. Throws `ArgumentNullError` without a command.
  void Setup(std::shared_ptr<ICommand> closeCommand);

  /// Refreshes the configuration, runs the close command once, remembers the quests seen and tells that the window
  /// is hidden. The command removes the window at the end of the frame; nothing here touches it afterwards.
  Q_INVOKABLE void Close();

  /// Bound to the end events of the two countdowns.
  Q_INVOKABLE void OnCollectionTimerExpired();
  Q_INVOKABLE void OnQuestTimerExpired();
  Q_INVOKABLE void OnInfoButtonPressed();
  /// Bound to both buttons that collect the streak points, with the claim itself: a player whose claim fails is
  /// let out rather than locked in.
  Q_INVOKABLE void OnAttemptedToCollectStreakPoints();
  Q_INVOKABLE void OnCollectAllQuestsPressed();
  /// Developer commands.
  Q_INVOKABLE void TestCollectionCounter();
  Q_INVOKABLE void ForceUpdateUrc();

  bool IsLockedUntilStreakPointsClaimed() const { return _lockedUntilStreakPointsClaimed; }
  bool IsLockedUntilQuestsClaimed() const { return _lockedUntilQuestsClaimed; }

  QPointer<QQuickItem> ownCanvas;
  QPointer<ProgressionDisplay> progressionDisplay;
  QPointer<StreakPointRewardReceptacle> streakPointRewardReceptacle;
  QPointer<PlayerPointRewardReceptacle> playerPointRewardReceptacle;
  QPointer<QuestListDisplay> questListDisplay;
  QPointer<CountdownTimer> collectionDayTimer;
  QPointer<StreakPointClaimButton> claimButton;
  QPointer<CountdownTimer> questResetTimer;
  QPointer<Animator> ownAnimator;
  QPointer<ClaimButton> closeButton;
  QPointer<AbstractButton> forcedCollectButton;
  QPointer<AbstractButton> forcedQuestClaimButton;
  QString infoWindowTemplate;

 signals:
  /// Each claimed quest's answer, for what hangs off the window (the kept-streak pop-up).
  void questClaimed(const QuestCompleteResult& result);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Quest = QuestDisplay::Quest;

  /// Started without being awaited; dropped while another window builds.
  Task<> CreateInterface(bool isCreatingWindow);
  Task<> BuildFrom(std::shared_ptr<UserRewardConfig> config, bool isCreatingWindow);
  /// The quest list alone, after its countdown ran out while the streak stayed as it was.
  Task<> CatchUpQuests();
  Task<> SetupQuestList(std::shared_ptr<const QuestConfig> quests, bool isCreatingWindow);
  void SomethingWentWrongCloseWindow();
  Task<> WaitAndHidePointsAnimationElements();
  Task<> RefreshQuestsAfterTimer();
  void CancelPendingAnimations();

  void UpdateStreakPointLock(bool canLock);
  void UpdateQuestLock(bool canLock);
  void UpdateWindowLockedState();
  bool AnyQuestClaimable() const;

  void OnQuestClaimAttempt(const Quest& quest);
  void OnQuestClaimed(QuestRewardDisplay* reward, const QuestCompleteResult& result);
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config);
  void OnUserIdentityChanged();
  void OnNotificationCenterVisible();
  static void RefreshRewardConfig(bool forced, const QString& source);

  /// One build at a time across every window.
  static AsyncLock& UiSetupSemaphore();

  std::shared_ptr<ICommand> _closeWindowCommand;
  std::shared_ptr<const StreakConfig> _streakConfig;
  std::shared_ptr<const QuestConfig> _questConfig;
  std::optional<Auth::UserSnapshot> _userSnapshot;
  std::shared_ptr<UserRewardConfig> _lastUserRewardConfig;
  /// The streak of `_lastUserRewardConfig`, with the tokens that claims have added since, so that the configuration
  /// the server sends after a claim rebuilds nothing that the claim's flight has shown already.
  std::shared_ptr<const StreakConfig> _lastStreakConfig;
  bool _lockedUntilStreakPointsClaimed = false;
  bool _lockedUntilQuestsClaimed = false;
  /// Set while the quest list shows its spinner for a refresh that its countdown started.
  bool _questRefreshPending = false;
  /// Set once a build has turned the spinner off.
  bool _hasShownContent = false;
};
