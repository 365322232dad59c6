/*
 * Sends coins from a queue of idle instances to a target and counts those that land. OnCreate
 * fills the queue with inactive coins, Animate takes some out, Fly moves each one, and Land puts
 * it back. A coin is therefore either in the queue or in flight, never both.
 */
#include "ui/widgets/CoinFlyAnimation.h"

#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

void CoinFlyAnimation::Animate() {
  _log.Log("Animate");
  for (int coin = 0; coin < animationAmount; ++coin) {
    // A coin destroyed with its screen is skipped like a busy one.
    while (!_objectQueue.empty() && !_objectQueue.front()) _objectQueue.pop();
    // With 7 coins asked for and 5 idle, five fly and the last two turns do nothing.
    if (_objectQueue.empty()) continue;
    QQuickItem* idle = _objectQueue.front();
    _objectQueue.pop();
    Fly(idle);
  }
}

void CoinFlyAnimation::SetObjects(int objects) {
  if (std::exchange(_objects, objects) != objects) emit objectsChanged();
}

void CoinFlyAnimation::OnCreate() {
  if (target) targetPosition = SceneObject::WorldPosition(target);
  _log.Log(QString("target position (%1, %2)").arg(targetPosition.x()).arg(targetPosition.y()));
  if (!objectTemplate) return;
  for (int made = 0; made < maxObjects; ++made) {
    QQuickItem* coin = Resources::Instantiate(objectTemplate, Item());
    SceneObject::SetActive(coin, false);
    _objectQueue.emplace(coin);
  }
}

void CoinFlyAnimation::Fly(QQuickItem* coin) {
  SceneObject::SetActive(coin, true);
  const QPointF start = startPosition ? SceneObject::WorldPosition(startPosition) : SceneObject::WorldPosition(Item());
  const QPointF from = start + QPointF(Random::Range(-spread, spread), 0);
  // If the target is gone, the coin flies to the position remembered in OnCreate.
  const QPointF to = target ? SceneObject::WorldPosition(target) : targetPosition;
  // A reused coin still stands where its last flight ended, so it is moved before the tween's
  // first step.
  SceneObject::SetWorldPosition(coin, from);
  Tweens::Value<QPointF>(coin, from, to, Random::Range(minAnimDuration, maxAnimDuration),
                         [coin](QPointF position) { SceneObject::SetWorldPosition(coin, position); })
      .Ease(static_cast<QEasingCurve::Type>(easeType))
      .OnComplete([this, coin = QPointer(coin)] {
        if (coin) Land(coin);
      });
}

void CoinFlyAnimation::Land(QQuickItem* coin) {
  SceneObject::SetActive(coin, false);
  _objectQueue.emplace(coin);
  SetObjects(_objects + 1);
}

#include "moc_CoinFlyAnimation.cpp"
