// Flies a burst of coins from a start point to a target, from a fixed pool of coins that it makes once.
#pragma once

#include <QEasingCurve>
#include <QQmlComponent>
#include <queue>

#include "engine/scene/Component.h"
#include "framework/logging/DebugLogPrefixer.h"

/// A burst takes what the pool has idle and makes no more; each coin that lands goes back to the pool.
class CoinFlyAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* objectTemplate MEMBER objectTemplate)
  Q_PROPERTY(QQuickItem* target MEMBER target)
  Q_PROPERTY(QQuickItem* startPosition MEMBER startPosition)
  Q_PROPERTY(int maxObjects MEMBER maxObjects)
  /// Seconds, the range of one coin's flight.
  Q_PROPERTY(double minAnimDuration MEMBER minAnimDuration)
  Q_PROPERTY(double maxAnimDuration MEMBER maxAnimDuration)
  Q_PROPERTY(int animationAmount MEMBER animationAmount)
  /// A value of QML's `Easing`.
  Q_PROPERTY(int easeType MEMBER easeType)
  /// Pixels either side of the start point.
  Q_PROPERTY(double spread MEMBER spread)
  /// The coins that have landed.
  Q_PROPERTY(int objects READ Objects WRITE SetObjects NOTIFY objectsChanged)

 public:
  QQmlComponent* objectTemplate = nullptr;
  QPointer<QQuickItem> target;
  QPointer<QQuickItem> startPosition;
  int maxObjects = 0;
  double minAnimDuration = 0;
  double maxAnimDuration = 0;
  int animationAmount = 7;
  int easeType = QEasingCurve::Linear;
  double spread = 0;
  /// Where the target was when the component was made; the coins fly to where it is when they leave.
  QPointF targetPosition;

  Q_INVOKABLE void Animate();

  int Objects() const { return _objects; }
  void SetObjects(int objects);
  qsizetype IdleCoins() const { return static_cast<qsizetype>(_objectQueue.size()); }

 signals:
  void objectsChanged();

 protected:
  void OnCreate() override;

 private:
  void Fly(QQuickItem* coin);
  void Land(QQuickItem* coin);

  const DebugLogPrefixer _log = DebugLogPrefixer::Get<CoinFlyAnimation>();
  std::queue<QPointer<QQuickItem>> _objectQueue;
  int _objects = 0;
};
