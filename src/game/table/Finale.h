// The end of a won game at the table: the automatic finish, and the win animation with its watchdog.
#pragma once

#include "framework/lifetime/SingleInstance.h"
#include "game/table/RectangleWinAnimation.h"

class Finale : public SingleInstance<Finale> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// While either runs, the cards take no input.
  bool IsShowAnimation() const { return _finish.IsActive() || _rectangleWinAnimation.IsPlaying(); }

  /// Sends every remaining card to its foundation, then calls `onFinished` unless a new deal came first.
  void RunAutoWin(std::function<void()> onFinished);
  void ShowAnimationWin();
  /// Stopping the win animation counts as its end.
  void StopAnimation();

 protected:
  void OnStart() override;

 private:
  Routine WatchWinAnimation();
  void OnWinRectangleFinished();

  Tween _finish;
  RectangleWinAnimation _rectangleWinAnimation;
};
