// Makes instances of a template at random points of its own rectangle, at random intervals, a number of times or
// without end.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRectF>

#include "engine/scene/Component.h"

/// An instance's centre lands on the point drawn; the point is taken into `spawnZone`, the instances' parent (its own
/// item when none is set). Waits are game time. Switched off or deactivated, it spawns no more until switched on.
class SpawnTemplatesInsideRect : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* template MEMBER spawnTemplate)
  /// Each wait is drawn from [x, y] seconds.
  Q_PROPERTY(QPointF delay MEMBER delay)
  /// Below 0 is without end.
  Q_PROPERTY(int numRepeats MEMBER numRepeats)
  Q_PROPERTY(bool repeatInfinitely MEMBER repeatInfinitely)
  Q_PROPERTY(bool spawnFirstInstanceImmediately MEMBER spawnFirstInstanceImmediately)
  Q_PROPERTY(QQuickItem* spawnZone MEMBER spawnZone)
  Q_PROPERTY(bool resetOnInactive MEMBER resetOnInactive)

 public:
  /// Without end is this many, counted down like any other.
  static constexpr int kEndless = 2147483647;

  QPointer<QQmlComponent> spawnTemplate;
  QPointF delay{0, 2};
  int numRepeats = 5;
  bool repeatInfinitely = true;
  bool spawnFirstInstanceImmediately = true;
  QPointer<QQuickItem> spawnZone;
  bool resetOnInactive = true;

  /// A point drawn uniformly from the rectangle.
  static QPointF RandomPointIn(const QRectF& rect);

 signals:
  void onTemplateSpawned(QQuickItem* instance);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetCount();
  Routine Spawning();
  void SpawnOne();

  int _numRepeatsLeft = 0;
  RoutineHandle _spawning;
};
