// The bar in the points panel that shows how far the balance is from a cash-out, and whether one is possible now.
#pragma once

#include "engine/scene/Component.h"
#include "ui/controls/FilledImage.h"

class UserCashoutConfig;
class UserRewardConfig;

/// It keeps its own copy of the cash-out configuration, fetched again when the identity changes or a cash-out
/// completes. Its signals are for the scene: they say when the answer changes and mark moments of the bar's animation.
class CashOutProgressDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(FilledImage* fillBar MEMBER fillBar)

 public:
  /// After a fetch that gave nothing.
  static constexpr double kDELAY_IF_CASHOUT_CONFIG_FAILS_SECONDS = 120.0;

  QPointer<FilledImage> fillBar;

  /// Whether the player can cash out now; `progressFraction01` is how far the balance is from the minimum.
  bool IsAbleToCashOut(const std::shared_ptr<UserRewardConfig>& urc, float& progressFraction01) const;
  bool IsAbleToCashOut(const std::shared_ptr<UserRewardConfig>& urc) const;
  /// Fills the bar for the balance, and signals when the answer has changed since the last refresh.
  void RefreshProgress(const std::shared_ptr<UserRewardConfig>& urc);
  /// Clamped to 0..1.
  void SetProgress(float fraction);
  /// 0 without a configuration, or with a minimum of 0 that no balance could be measured against.
  float GetCashoutProgressFraction01(int numPoints) const;

  /// For the bar's animation.
  Q_INVOKABLE void BigFlashAppears();
  Q_INVOKABLE void FirstShineAppears();
  Q_INVOKABLE void SecondShineAppears();

  void FetchCashoutConfigFireAndForget();

 signals:
  void cashoutBecameAvailable();
  void cashoutBecameUnavailable();
  void flashAppears();
  void firstShine();
  void secondShine();

 protected:
  void OnStart() override;

 private:
  Task<> SubscribeNextFrame();
  void OnIdentityChanged();
  void OnCashoutComplete();
  void OnCashoutConfigUpdated(const std::shared_ptr<const UserCashoutConfig>& config);

  void SetupUIFireAndForget();
  Task<> SetupUI();
  Task<> FetchCashoutConfigAsync();
  Task<> FetchCashoutConfig(CancellationToken token);

  bool _subscribed = false;
  bool _couldCashOutLastCheck = false;
  std::shared_ptr<const UserCashoutConfig> _cashoutConfig;
};
