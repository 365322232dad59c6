// The streak panel of the game scene: after a game that earned streak points it slides in with the balance before
// the game, counts up as the streak coins land on the coin hovering over it, and slides out once the coin has gone.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "framework/lifetime/SingleInstance.h"

class HoveringCoin;
class StreakPointPanelDisplay;

class StreakPointAnimation : public SingleInstance<StreakPointAnimation> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(StreakPointPanelDisplay* streakPointPanelDisplay MEMBER streakPointPanelDisplay)
  Q_PROPERTY(HoveringCoin* hoveringCoin MEMBER hoveringCoin)
  /// Seconds between the coin's going and the panel's slide-out.
  Q_PROPERTY(float lingerAfterStopSpinning MEMBER lingerAfterStopSpinning)

 public:
  QPointer<StreakPointPanelDisplay> streakPointPanelDisplay;
  QPointer<HoveringCoin> hoveringCoin;
  float lingerAfterStopSpinning = 0.5F;

  void PrepareForAnimation(int initialValue);

  /// What the panel shows at a point of the flight: the balance before the game, plus the share `progress` of what
  /// the game awarded, cut toward zero.
  static int PointsAt(int pointsBefore, int pointsAfter, float progress);

 protected:
  void OnCreate() override;

 private:
  void OnPartyPowerAnimationDone();
  void OnAnimationStarted();
  void OnStreakPointAnimationProgress(float progress);
  void OnAnimationFinished();
  Routine SlideOutAfterCoinIsDone();
  void SetPanelPoints(int points);
  QQuickItem* CoinObject() const;
};
