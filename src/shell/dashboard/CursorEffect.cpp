#include "shell/dashboard/CursorEffect.h"

#include <QMouseEvent>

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
  _wentDown = _isHeld = false;
}

bool CursorEffect::eventFilter(QObject* /*watched*/, QEvent* event) {
  const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
  if (!mouse) return false;
  const bool isPrimary = mouse->button() == Qt::LeftButton || mouse->buttons().testFlag(Qt::LeftButton);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() == Qt::LeftButton) _wentDown = _isHeld = true;
      break;
    case QEvent::MouseButtonRelease:
      if (mouse->button() == Qt::LeftButton) _isHeld = false;
      break;
    default: break;
  }
  if (isPrimary) _pointer = mouse->scenePosition();
  return false;
}

void CursorEffect::OnUpdate() {
  if (std::exchange(_wentDown, false)) {
    Spawn(Kind::Touch);
    _lastSpawnTime = _secondsBetweenSpawns;
  }
  if (!_isHeld) return;
  if (_lastSpawnTime <= 0) {
    Spawn(Kind::Drag);
    _lastSpawnTime = _secondsBetweenSpawns;
  } else {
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
