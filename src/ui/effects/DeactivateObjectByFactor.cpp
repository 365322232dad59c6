/*
 * A factor's arrival only stores the verdict; the next update hands it to the targets, so the last
 * factor of a frame decides.
 */
#include "ui/effects/DeactivateObjectByFactor.h"

#include <algorithm>

#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"

QQmlListProperty<QQuickItem> DeactivateObjectByFactor::Targets() {
  return WeakListProperty(this, targets);
}

bool DeactivateObjectByFactor::ShowsAt(double f) const {
  // Inverted with a threshold of 0.3, a factor of 0.6 compares 0.4 and shows, while 0.8 compares
  // 0.2 and hides.
  const double compared = invertThreshold ? std::clamp(1 - f, 0.0, 1.0) : f;
  return threshold <= compared;
}

void DeactivateObjectByFactor::ApplyFactor(double normalizedFactor) {
  _makeActive = ShowsAt(normalizedFactor);
  _needUpdate = true;
}

void DeactivateObjectByFactor::OnUpdate() {
  if (!std::exchange(_needUpdate, false)) return;
  for (const QPointer<QQuickItem>& target : targets) SceneObject::SetActive(target, _makeActive);
}

#include "moc_DeactivateObjectByFactor.cpp"
