// An area that particles notice: a system lists it among its triggers, which particles pass through, or among its
// colliders, on which they die.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/core/Event.h"

class ParticleSystem;

/// Its area is its own rectangle, or the ellipse inside it when it is round.
class ParticleCollider : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool round MEMBER _round)
  /// When set, its centre stands on that item's centre before every step of the systems that list it.
  Q_PROPERTY(QQuickItem* follows READ Follows WRITE SetFollows NOTIFY followsChanged)
  Q_PROPERTY(int instanceId READ InstanceId CONSTANT)

 public:
  explicit ParticleCollider(QQuickItem* parent = nullptr);

  /// Particles of that system died on it in this step; it can tell which (`GetCollisionEvents`).
  Event<ParticleSystem&> ParticlesCollided;

  /// Unique among the colliders of this run.
  int InstanceId() const { return _instanceId; }
  bool IsRound() const { return _round; }
  void SetRound(bool round) { _round = round; }

  QQuickItem* Follows() const { return _follows; }
  void SetFollows(QQuickItem* item);

  /// For the systems: moves onto the followed item, if any.
  void Follow();
  /// A point in its own space.
  bool Contains(QPointF point) const;

 signals:
  void followsChanged();

 protected:
  void componentComplete() override;

 private:
  const int _instanceId;
  bool _round = false;
  QPointer<QQuickItem> _follows;
};
