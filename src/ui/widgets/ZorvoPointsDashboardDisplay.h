// The points balance as a number beside the coin, written by its owner or following the reward configuration.
#pragma once

#include "engine/scene/Component.h"

class UserRewardConfig;

class ZorvoPointsDashboardDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool listenToUserRewardConfigUpdates MEMBER _listenToUserRewardConfigUpdates)
  Q_PROPERTY(QQuickItem* pointsText MEMBER _pointsText)
  /// Coin animations fly to it.
  Q_PROPERTY(QQuickItem* zorvoCoin READ ZorvoCoin WRITE SetZorvoCoin)

 public:
  /// The marker of a balance that is not known yet.
  static constexpr auto kUnknown = "?";

  void SetPoints(int points);
  void SetUnknown();

  bool CoinVisible() const;
  void SetCoinVisible(bool isVisible);

  /// Fades the whole display on unscaled time; the fade ends with the display.
  void Fade(double startValue, double endValue, double duration, std::function<void()> onEnd = {});

  QQuickItem* ZorvoCoin() const { return _zorvoCoin; }
  void SetZorvoCoin(QQuickItem* coin) { _zorvoCoin = coin; }

 protected:
  void OnEnable() override;

 private:
  void Show(const std::shared_ptr<UserRewardConfig>& config);

  bool _listenToUserRewardConfigUpdates = false;
  QPointer<QQuickItem> _pointsText;
  QPointer<QQuickItem> _zorvoCoin;
};
