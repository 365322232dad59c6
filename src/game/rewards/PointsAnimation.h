// The points bar of the game's overlay, and the presentation of what each finished game earned: the old balance, the
// party power meter, the popup with its coin flight, the count up to the new balance and the cash-out state.
#pragma once

#include <QQmlComponent>

#include "engine/audio/Speaker.h"
#include "engine/core/Event.h"
#include "engine/motion/Animator.h"
#include "framework/lifetime/Singleton.h"
#include "game/rewards/CashOutProgressDisplay.h"
#include "shell/sound/SoundEffectsChannel.h"

class LevelCompletedResult;
class RewardAnimation;
class UserRewardConfig;

class PointsAnimation : public Singleton<PointsAnimation> {
  Q_OBJECT
  QML_ELEMENT
  /// Where the confetti goes; found by name when empty.
  Q_PROPERTY(QQuickItem* canvas MEMBER _canvas)
  /// The popup's animator, with its two appear triggers.
  Q_PROPERTY(Animator* ownAnimator MEMBER _ownAnimator)
  Q_PROPERTY(SoundEffectsChannel* soundFxChannel MEMBER _soundFxChannel)
  Q_PROPERTY(QQuickItem* totalPointsUI MEMBER _totalPointsUI)
  /// Where each tier's word pops up.
  Q_PROPERTY(QQuickItem* textUI MEMBER _textUI)
  Q_PROPERTY(QQuickItem* multiplierText MEMBER _multiplierText)
  Q_PROPERTY(QQuickItem* numPoints MEMBER _numPoints)
  Q_PROPERTY(QQuickItem* pointsEarned MEMBER _pointsEarned)
  Q_PROPERTY(Animator* totalPointsAnim MEMBER _totalPointsAnim)
  Q_PROPERTY(Animator* pointEffectsAnim MEMBER _pointEffectsAnim)
  Q_PROPERTY(Animator* canCashOutAnim MEMBER _canCashOutAnim)
  Q_PROPERTY(QQuickItem* particleSpawnPoint MEMBER _particleSpawnPoint)
  Q_PROPERTY(QQuickItem* pointsDisplay MEMBER _pointsDisplay)
  /// Has vanished when it is scaled down to `kVanishedScale` or less.
  Q_PROPERTY(QQuickItem* popupPanel MEMBER _popupPanel)
  Q_PROPERTY(CashOutProgressDisplay* cashOutProgress MEMBER _cashOutProgress)
  Q_PROPERTY(QString numPointsHintPath MEMBER _numPointsHintPath)
  /// The reels of the multiplier's slot machine: the one named `kPointsEarnedReel` stops on the points.
  Q_PROPERTY(QQuickItem* pointsEarnedSlots MEMBER _pointsEarnedSlots)
  Q_PROPERTY(QQuickItem* preMultiplierPointsEarned MEMBER _preMultiplierPointsEarned)
  Q_PROPERTY(QQuickItem* postMultiplierPointsEarned MEMBER _postMultiplierPointsEarned)
  Q_PROPERTY(QQmlComponent* rewardTier1Explosion MEMBER _rewardTier1Explosion)
  Q_PROPERTY(QQmlComponent* rewardTier2Explosion MEMBER _rewardTier2Explosion)
  Q_PROPERTY(QQmlComponent* rewardTier3Explosion MEMBER _rewardTier3Explosion)
  Q_PROPERTY(QQmlComponent* rewardTier3Confetti MEMBER _tier3Confetti)
  Q_PROPERTY(QQmlComponent* rewardTier1Text MEMBER _rewardTier1Text)
  Q_PROPERTY(QQmlComponent* rewardTier2Text MEMBER _rewardTier2Text)
  Q_PROPERTY(QQmlComponent* rewardTier3Text MEMBER _rewardTier3Text)
  /// Seconds of the count; each coin flight brings its own.
  Q_PROPERTY(double animationTime MEMBER _animationTime)
  Q_PROPERTY(double extraDelayIfCanCashOutOnLimitedAccount MEMBER _extraDelayIfCanCashOutOnLimitedAccount)

 public:
  static constexpr auto kNumPointsTag = "Ref_NumPoints";
  static constexpr auto kCanvasName = "Zorvo SDK - Game Canvas";
  static constexpr auto kPointsEarnedReel = "Text - Points Earned";
  static constexpr float kMAX_CACHED_URC_AGE_SECONDS = 5;
  static constexpr double kVanishedScale = 0.05;

  static constexpr auto kAppearDefaultTrigger = "Points Animation - Appear [Default]";
  static constexpr auto kAppearMultiplierTrigger = "Points Animation - Appear [Multiplier]";
  static constexpr auto kSlide = "Slide";
  static constexpr auto kShine = "Shine";
  static constexpr auto kCanCashOut = "CanCashOut";
  static constexpr auto kCanCashOutInstant = "ReadyInstant";
  static constexpr auto kCanCashOutBounce = "Bounce";

  /// The popup's animation has ended.
  static inline Event<> OnPointAnimationDone;
  /// The count of the deduct mode has ended.
  static inline Event<> OnPointsDeducted;
  static inline Event<> CashoutButtonPressed;

  /// A presentation is under way, or the balance is counting, or the popup has not vanished.
  bool IsBusyPlayingAnimation() const;
  bool OffScreen() const { return _offScreen; }
  const std::shared_ptr<LevelCompletedResult>& CurrentLevelCompletedResult() const { return _currentResult; }
  const std::shared_ptr<UserRewardConfig>& CurrentUserRewardConfig() const { return _currentConfig; }
  const std::shared_ptr<UserRewardConfig>& PreviousUserRewardConfig() const { return _previousConfig; }

  /// Presents a result as a reported game's is presented, after the one that is showing.
  void Present(std::shared_ptr<LevelCompletedResult> result);

  /// Slides the bar out once nothing runs any more.
  Q_INVOKABLE void HidePoints();
  Q_INVOKABLE void PlayPanelAnimation();
  Q_INVOKABLE void ToggleToDeduct();
  Q_INVOKABLE void OverridePoints(int newPointsValue);

  // The popup's clip events and its cash-out button.
  Q_INVOKABLE void PlayExplosionAnimation();
  Q_INVOKABLE void TogglePointsShow(bool active);
  Q_INVOKABLE void PlayTickSound();
  Q_INVOKABLE void PlayApplyMultiplierSound();
  Q_INVOKABLE void OnPanelAnimationDone();
  Q_INVOKABLE void GoToCashout();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Set-up and state, in PointsAnimation.cpp.
  void Subscribe();
  void FindSceneReferences();
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& config);
  Task<> OnUserIdentityChanged();
  void OnSceneLoaded(const QString& scene);
  Task<> SetUpUIForUser(bool skipFancyCashOutReadyAnimation);
  void GetCurrentPoints();
  Task<> OnLevelComplete(std::shared_ptr<LevelCompletedResult> completedResult);
  void SetUpAnimation(const LevelCompletedResult& completedResult);
  void HandleMultiplier(int pointsAwarded, const LevelCompletedResult& completedResult);
  void ChooseRewardTier(int celebrationLevel);
  void SetNumPoints(double value);
  bool PanelHasVanished() const;

  // The presentation, in PointsPresentation.cpp.
  void PartyPowerAnimationDone();
  Routine ShowPoints();
  Routine ExplosionRoutine();
  void SetDesiredNumber();
  void UpdateNumber();
  Routine Shrink();
  void RewardAnimationFinished();
  void FinishWithoutFlight(const QString& reason);
  void UpdateCanCashOutAnimationState(bool instantAnimation);
  Routine ScheduleHidePoints();
  Routine PointsDeducted();
  void PlayThroughChannel(AudioClip clip, bool limited);

  QPointer<QQuickItem> _canvas;
  QPointer<Animator> _ownAnimator;
  QPointer<SoundEffectsChannel> _soundFxChannel;
  QPointer<QQuickItem> _totalPointsUI;
  QPointer<QQuickItem> _textUI;
  QPointer<QQuickItem> _multiplierText;
  QPointer<QQuickItem> _numPoints;
  QPointer<QQuickItem> _pointsEarned;
  QPointer<Animator> _totalPointsAnim;
  QPointer<Animator> _pointEffectsAnim;
  QPointer<Animator> _canCashOutAnim;
  QPointer<QQuickItem> _particleSpawnPoint;
  QPointer<QQuickItem> _pointsDisplay;
  QPointer<QQuickItem> _popupPanel;
  QPointer<CashOutProgressDisplay> _cashOutProgress;
  QString _numPointsHintPath;
  QPointer<QQuickItem> _pointsEarnedSlots;
  QPointer<QQuickItem> _preMultiplierPointsEarned;
  QPointer<QQuickItem> _postMultiplierPointsEarned;
  QQmlComponent* _rewardTier1Explosion = nullptr;
  QQmlComponent* _rewardTier2Explosion = nullptr;
  QQmlComponent* _rewardTier3Explosion = nullptr;
  QQmlComponent* _tier3Confetti = nullptr;
  QQmlComponent* _rewardTier1Text = nullptr;
  QQmlComponent* _rewardTier2Text = nullptr;
  QQmlComponent* _rewardTier3Text = nullptr;
  double _animationTime = 0.6;
  double _extraDelayIfCanCashOutOnLimitedAccount = 3;

  bool _offScreen = true;
  std::shared_ptr<LevelCompletedResult> _currentResult;
  std::shared_ptr<UserRewardConfig> _currentConfig;
  std::shared_ptr<UserRewardConfig> _previousConfig;
  std::shared_ptr<UserRewardConfig> _userRewardConfig;
  // Doubles, which hold every 32-bit balance exactly.
  double _desiredNumber = 0;
  double _initialNumber = 0;
  double _currentNumber = 0;
  double _desiredCashoutProgressFraction = 0;
  double _initialCashoutProgressFraction = 0;
  bool _deduct = false;
  bool _canShrink = false;
  bool _deductComplete = false;
  bool _pointsChanging = false;
  double _startTimeOfPointsChanging = 0;
  bool _hasMultiplier = false;
  int _newBalance = 0;
  int _pointsPerGame = 0;
  float _multiplier = 1;
  bool _waitingForAnimations = false;
  bool _lastCanCashOut = false;
  bool _initialSetupFinished = false;
  QQmlComponent* _currRewardTierExplosion = nullptr;
  QQmlComponent* _currRewardTierText = nullptr;
  QQmlComponent* _currRewardTierConfetti = nullptr;
  QPointer<RewardAnimation> _flight;
};
