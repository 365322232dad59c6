/*
 * Runs a routine that waits, counts down and spawns, from OnEnable until OnDisable or until the
 * count is used up. The count must be reset before the routine starts, because the routine ends at
 * once when it finds 0. SpawnOne places each instance before it activates and announces it.
 */
#include "ui/widgets/SpawnTemplatesInsideRect.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "ui/extensions/EngineObjectExtensions.h"

QPointF SpawnTemplatesInsideRect::RandomPointIn(const QRectF& rect) {
  return {Random::Range(rect.left(), rect.right()), Random::Range(rect.top(), rect.bottom())};
}

void SpawnTemplatesInsideRect::OnEnable() {
  ResetCount();
  _spawning = StartRoutine(Spawning());
}

void SpawnTemplatesInsideRect::OnDisable() {
  // A routine that went on would spawn beside the next one that switching on starts.
  _spawning.Stop();
  if (resetOnInactive) ResetCount();
}

void SpawnTemplatesInsideRect::ResetCount() {
  _numRepeatsLeft = numRepeats < 0 || repeatInfinitely ? kEndless : numRepeats;
}

Routine SpawnTemplatesInsideRect::Spawning() {
  if (_numRepeatsLeft <= 0) co_return;
  if (spawnFirstInstanceImmediately) {
    // The immediate instance counts too: with 5 repeats, one comes now and four follow after
    // waits.
    --_numRepeatsLeft;
    SpawnOne();
  }
  while (_numRepeatsLeft > 0) {
    co_await Wait::Seconds(Random::Range(delay.x(), delay.y()));
    // The count falls before the attempt, so a repeat that yields no instance is still used up.
    --_numRepeatsLeft;
    SpawnOne();
  }
}

void SpawnTemplatesInsideRect::SpawnOne() {
  QQuickItem* own = Item();
  QQuickItem* zone = spawnZone ? spawnZone.data() : own;
  // The point is drawn in this item's own rectangle and then expressed in the zone's coordinates.
  // If this item sits at x 100 in the zone, a drawn x of 20 becomes 120.
  const QPointF point = own->mapToItem(zone, RandomPointIn(QRectF({}, own->size())));
  QQuickItem* instance = EngineObjectExtensions::InstantiateWithTemplateLink(spawnTemplate, zone);
  if (!instance) return;
  // A position is the top left corner, hence the half size: a 40 by 20 instance for the point
  // (120, 50) goes to (100, 40).
  instance->setPosition(point - QPointF(instance->width() / 2, instance->height() / 2));
  SceneObject::SetActive(instance, true);
  emit onTemplateSpawned(instance);
}

#include "moc_SpawnTemplatesInsideRect.cpp"
