// Turns one drag on its item into a swipe to the left, right, up or down.
#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

/// It takes the pointer of its object. A drag begins when the pointer has moved the platform's drag distance from
/// the press, and is measured from the press to the release in the screen's pixels. One drag may swipe once
/// horizontally and once vertically, in that order.
class SwipeListener : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double horizontalSwipeThreshold MEMBER horizontalSwipeThreshold)
  Q_PROPERTY(double verticalSwipeThreshold MEMBER verticalSwipeThreshold)
  /// The thresholds are shares of the screen's width and height, else pixels.
  Q_PROPERTY(bool thresholdsAreFractionsOfResolution MEMBER thresholdsAreFractionsOfResolution)
  Q_PROPERTY(double swipeDurationThreshold MEMBER swipeDurationThreshold)
  /// A drag longer than `swipeDurationThreshold` seconds of game time is no swipe.
  Q_PROPERTY(bool useSwipeDurationThreshold MEMBER useSwipeDurationThreshold)

 public:
  double horizontalSwipeThreshold = 0.4;
  double verticalSwipeThreshold = 0.4;
  bool thresholdsAreFractionsOfResolution = true;
  double swipeDurationThreshold = 0.25;
  bool useSwipeDurationThreshold = false;

  enum class Swipe { Left, Right, Up, Down };

  /// `travel` runs upwards on its y axis, as a phone's screen counts.
  static std::vector<Swipe> SwipesOf(QPointF travel, QSizeF thresholds);
  QSizeF Thresholds(QSizeF screen) const;

 signals:
  void swipeLeft();
  void swipeRight();
  void swipeUp();
  void swipeDown();

 protected:
  void OnCreate() override;
  void OnDisable() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EndDrag(QPointF press, QPointF release);
  void Raise(Swipe swipe);

  std::optional<QPointF> _press;
  bool _isDragging = false;
  double _swipeStartTime = 0;
};
