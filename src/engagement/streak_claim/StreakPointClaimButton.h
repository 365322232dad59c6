// The claim button of the streak window's piggy bank: it asks the server to redeem the streak points, and the
// points-gift window counts the balance up to the new total.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include "data/models/ServerResponse.h"
#include "engagement/streak_claim/ClaimButton.h"
#include "engagement/streak_claim/LockDisplay.h"
#include "engine/audio/Speaker.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class RedeemZorvoPointGiftWindow;
class SoundEffectsChannel;
class ULogPrefixer;

class StreakPointClaimButton : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ClaimButton* ownButton MEMBER ownButton)
  Q_PROPERTY(LockDisplay* lockDisplay MEMBER lockDisplay)
  Q_PROPERTY(Animator* ownAnimator MEMBER ownAnimator)
  /// The key of the window's template. A template of its own file, as the window may outlive this button's.
  Q_PROPERTY(QString redeemZorvoPointWindowTemplate MEMBER redeemZorvoPointWindowTemplate)
  Q_PROPERTY(QUrl clickSound MEMBER clickSound)
  Q_PROPERTY(QUrl rejectSound MEMBER rejectSound)
  Q_PROPERTY(SoundEffectsChannel* soundEffectsChannel MEMBER soundEffectsChannel)
  Q_PROPERTY(bool claimable READ IsClaimable NOTIFY claimableChanged)

 public:
  static constexpr auto kTOO_SOON_ERROR =
      "It's not time yet to collect your streak points. Check back when the timer runs out!";
  static constexpr auto kBELOW_MINIMUM_POINTS_ERROR =
      "Looks like you don't have any streak points to claim right now. Keep playing to earn more!";
  static constexpr auto kCLAIM_STREAK_POINTS_FUNC_NAME = "zorvosdk-redeemStreakPoints";
  static constexpr double kFAKE_DELAY_WHEN_TESTING = 0.5;
  static constexpr int kFAKE_STREAK_POINTS_WHEN_TESTING = 12345;
  static constexpr float kSTREAM_TIME_MILLION_OR_MORE = 10.0F;
  static constexpr float kSTREAM_TIME_100_K_OR_MORE = 6.0F;
  static constexpr float kSTREAM_NORMAL_TIME = 3.0F;
  static constexpr auto Shining = "Shining";
  /// The points-gift window, as the streak screens have it.
  static constexpr auto kPointsGiftWindowTemplate = "streak/points-gift-window";

  enum class StreakRewardStatusCode { Redeemed = 0, TooSoon = 1, BelowMinimumPoints = 2 };
  Q_ENUM(StreakRewardStatusCode)

  struct RedeemStreakPointsResult {
    StreakRewardStatusCode StatusCode = StreakRewardStatusCode::Redeemed;
    int RedeemedStreakPoints = 0;
    int UpdatedZorvoPoints = 0;
  };
  class RedeemStreakPointsResponse;

  static const ULogPrefixer& Log();

  bool IsClaimable() const { return _claimable; }
  /// Set by the streak window at each build, and from its lock.
  void SetClaimable(bool claimable);

  Q_INVOKABLE void OnClaimButtonPressed() { ClaimStreakPoints(false); }
  /// Runs without being awaited. A test claim asks no server.
  void ClaimStreakPoints(bool testing);

  /// Developer commands.
  Q_INVOKABLE void TestClaimAnimation() { ClaimStreakPoints(true); }
  Q_INVOKABLE void SetClaimable() { SetClaimable(true); }
  Q_INVOKABLE void SetNotClaimable() { SetClaimable(false); }

  /// Tells the player why a claim was refused; the alert's button ends the window.
  static void HandleResponseCode(StreakRewardStatusCode code, RedeemZorvoPointGiftWindow* window);
  /// Seconds of the coin stream for this many streak points.
  static float GetDuration(int points);

  QPointer<ClaimButton> ownButton;
  QPointer<LockDisplay> lockDisplay;
  QPointer<Animator> ownAnimator;
  QString redeemZorvoPointWindowTemplate;
  QUrl clickSound;
  QUrl rejectSound;
  QPointer<SoundEffectsChannel> soundEffectsChannel;

 signals:
  void onStreakPointsClaimed();
  void claimableChanged();

 private:
  /// Not a member coroutine: the claim goes on when the button or the window goes, and touches them only while
  /// they exist, so that points the server has redeemed are always shown.
  static Task<> Claim(QPointer<StreakPointClaimButton> button, QPointer<RedeemZorvoPointGiftWindow> window,
                      bool testing);
  /// True when the points were redeemed.
  static Task<bool> Redeem(QPointer<StreakPointClaimButton> button, QPointer<RedeemZorvoPointGiftWindow> window,
                           bool testing);
  void Play(const QUrl& clip) const;

  bool _claimable = false;
};

class StreakPointClaimButton::RedeemStreakPointsResponse final
    : public ServerResponse<RedeemStreakPointsResult, StreakRewardStatusCode> {
 public:
  RedeemStreakPointsResponse();
  bool Success() const override { return ResponseCode() == StreakRewardStatusCode::Redeemed; }

 protected:
  QString ResultCodeKeyName() const override { return "status"; }
  RedeemStreakPointsResult ParseResultFrom(const Json& data) const override;
};
