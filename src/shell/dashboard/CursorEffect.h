// Sparkles under the player's finger: a burst where a touch begins, and a trail along a drag.
#pragma once

#include <QQmlComponent>
#include <QQuickWindow>

#include <optional>

#include "engine/scene/Component.h"

class QMouseEvent;
class QTouchEvent;

/// It watches the window's pointer without taking it, so every tap still reaches what lies beneath. The pointer is the
/// mouse's left button, or the first finger on a touch screen. A spawned effect is played by calling its `play()`, and
/// removed after its `lifetime` in seconds (1 without one).
class CursorEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* touchParticle MEMBER _touchParticle)
  Q_PROPERTY(QQmlComponent* dragParticle MEMBER _dragParticle)
  /// Where the effects are made, in its own coordinates.
  Q_PROPERTY(QQuickItem* spawnParent MEMBER _spawnParent)
  Q_PROPERTY(double secondsBetweenSpawns MEMBER _secondsBetweenSpawns)
  /// A drag spawn is kept only this far from the last kept one, along x or y.
  Q_PROPERTY(double minDistanceBetweenSpawns MEMBER _minDistanceBetweenSpawns)

 public:
  static constexpr double kDefaultLifetimeSeconds = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { Touch, Drag };

  void FollowMouse(const QMouseEvent& event);
  void FollowTouch(const QTouchEvent& event);
  void Spawn(Kind kind);

  QPointer<QQmlComponent> _touchParticle;
  QPointer<QQmlComponent> _dragParticle;
  QPointer<QQuickItem> _spawnParent;
  double _secondsBetweenSpawns = 0.05;
  double _minDistanceBetweenSpawns = 50;
  /// Seconds left before the next drag spawn.
  double _lastSpawnTime = 0;
  QPointF _lastSpawnArea;

  QPointer<QQuickWindow> _window;
  bool _wentDown = false;
  bool _isHeld = false;
  /// The finger that went down first, while it is down.
  std::optional<int> _primaryTouch;
  /// In the window's coordinates.
  QPointF _pointer;
};
