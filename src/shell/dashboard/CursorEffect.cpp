/*
 * Turns the window's mouse and touch events into short-lived effect items at the pointer. The
 * event filter only records state: where the pointer is, whether it is held and whether it went
 * down. OnUpdate reads that state once a frame and calls Spawn, so the number of effects does not
 * depend on how many move events arrive.
 */
#include "shell/dashboard/CursorEffect.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

void CursorEffect::OnEnable() {
  _window = Item()->window();
  if (_window) _window->installEventFilter(this);
}

void CursorEffect::OnDisable() {
  if (_window) _window->removeEventFilter(this);
  // No release is seen while the filter is off, so a press left standing would resume its trail on
  // the next enable.
  _wentDown = _isHeld = false;
  _primaryTouch.reset();
}

bool CursorEffect::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Every event of the window passes here, so the type alone decides what it is.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: FollowMouse(static_cast<const QMouseEvent&>(*event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: FollowTouch(static_cast<const QTouchEvent&>(*event)); break;
    default: break;
  }
  return false;
}

void CursorEffect::FollowMouse(const QMouseEvent& event) {
  // A touch that no item takes comes back as a mouse event made from it, which has counted already.
  if (event.device()->type() == QInputDevice::DeviceType::TouchScreen) return;
  if (event.button() == Qt::LeftButton) {
    _wentDown |= event.type() == QEvent::MouseButtonPress;
    _isHeld = event.type() == QEvent::MouseButtonPress;
  }
  // A move has no button() of its own, so buttons() tells whether the left one is down; on its
  // release only button() still names it.
  if (event.button() == Qt::LeftButton || event.buttons().testFlag(Qt::LeftButton)) _pointer = event.scenePosition();
}

void CursorEffect::FollowTouch(const QTouchEvent& event) {
  if (event.device()->type() != QInputDevice::DeviceType::TouchScreen) return;
  for (const QEventPoint& point : event.points()) {
    // A finger already down when the first one lifts is not adopted, since its state is no longer
    // Pressed.
    if (!_primaryTouch && point.state() == QEventPoint::Pressed) {
      _primaryTouch = point.id();
      _wentDown = _isHeld = true;
    }
    if (point.id() != _primaryTouch) continue;
    _pointer = point.scenePosition();
    if (point.state() == QEventPoint::Released) {
      _isHeld = false;
      _primaryTouch.reset();
    }
  }
  if (event.type() == QEvent::TouchCancel) {
    _isHeld = false;
    _primaryTouch.reset();
  }
}

void CursorEffect::OnUpdate() {
  // The flag outlasts the release, so a tap that begins and ends between two frames still gets its
  // burst.
  if (std::exchange(_wentDown, false)) {
    Spawn(Kind::Touch);
    _lastSpawnTime = _secondsBetweenSpawns;
  }
  if (!_isHeld) return;
  if (_lastSpawnTime <= 0) {
    Spawn(Kind::Drag);
    _lastSpawnTime = _secondsBetweenSpawns;
  } else {
    // With 0.05 seconds to wait and frames of 0.02, the burst's own frame leaves 0.03, the next
    // ones 0.01 and -0.01, and the fourth spawns.
    _lastSpawnTime -= Time::Delta();
  }
}

void CursorEffect::Spawn(Kind kind) {
  QQmlComponent* particle = kind == Kind::Touch ? _touchParticle : _dragParticle;
  if (!particle || !_spawnParent) return;
  const QPointF at = _spawnParent->mapFromScene(_pointer);
  QQuickItem* spawn = Resources::Instantiate(particle, _spawnParent, [&](QQuickItem& effect) {
    effect.setPosition(at - QPointF(effect.width(), effect.height()) / 2);
    effect.setScale(1);
    effect.setZ(0);
  });

  if (kind == Kind::Drag) {
    const QPointF moved = at - _lastSpawnArea;
    // A dropped spawn leaves _lastSpawnArea alone, so slow movement adds up: with a limit of 50,
    // 30 along x is dropped, but 30 more makes 60 and is kept. A move of 40 on both axes is
    // dropped, as each axis is tested alone.
    if (std::abs(moved.x()) <= _minDistanceBetweenSpawns && std::abs(moved.y()) <= _minDistanceBetweenSpawns) {
      return SceneObject::Destroy(spawn);
    }
  }
  _lastSpawnArea = at;
  if (spawn->metaObject()->indexOfMethod("play()") >= 0) QMetaObject::invokeMethod(spawn, "play");
  const QVariant lifetime = spawn->property("lifetime");
  Tweens::After(spawn, lifetime.isValid() ? lifetime.toDouble() : kDefaultLifetimeSeconds,
                [spawn] { SceneObject::Destroy(spawn); });
}

#include "moc_CursorEffect.cpp"
