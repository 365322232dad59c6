// Detects a swipe down with one to five fingers anywhere on the screen, for developer features.
#pragma once

#include <QQuickWindow>

#include <map>

#include "framework/lifetime/Singleton.h"

/// A swipe needs every finger on the screen to move down the whole threshold from where it was when that number of
/// fingers first touched. Off unless its permitted conditions hold for this build.
class SwipeDown : public Singleton<SwipeDown> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(PermittedConditions permittedConditions READ Permitted WRITE SetPermitted)
  /// The least downward distance of every finger, in the stage's pixels.
  Q_PROPERTY(double swipeThreshold MEMBER swipeThreshold)

 public:
  enum PermittedCondition {
    Never = 0,
    InEditor = 1,
    InDevBuilds = 2,
    InProdBuilds = 4,
    InStagingBuilds = 8,
    Always = 15,
  };
  Q_DECLARE_FLAGS(PermittedConditions, PermittedCondition)
  Q_FLAG(PermittedConditions)

  static constexpr int kMaxFingers = 5;

  /// With the number of fingers.
  static inline Event<int> OnSwipeDown;
  /// For each number of fingers, where they were in the first frame with that many.
  static inline std::map<int, QList<QPointF>> initialPositions;

  PermittedConditions permittedConditions = Never;

  PermittedConditions Permitted() const { return permittedConditions; }
  void SetPermitted(PermittedConditions conditions) { permittedConditions = conditions; }
  double swipeThreshold = 125;

 protected:
  /// A second one fails.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Touch {
    int id;
    QPointF position;
    /// Since the last frame.
    bool moved = false;
  };

  void Follow(const QTouchEvent& event);
  bool IsSwipe(const QList<QPointF>& from) const;

  /// In the order they went down.
  QList<Touch> _touches;
  QPointer<QQuickWindow> _window;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SwipeDown::PermittedConditions)
