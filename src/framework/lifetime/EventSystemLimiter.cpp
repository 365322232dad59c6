/*
 * Keeps one list of event systems in order of creation and enables the first live one. The choice
 * is made again whenever a scene loads or unloads or a registered limiter goes.
 */
#include "framework/lifetime/EventSystemLimiter.h"

#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"

namespace {

QList<QPointer<EventSystem>>& EventSystems() {
  static QList<QPointer<EventSystem>> systems;
  return systems;
}

}  // namespace

void EventSystemLimiter::OnCreate() {
  _mySystem = Find::On<EventSystem>(Item());
  if (!_mySystem) {
    Console::Warning("EventSystemLimiter has no attached EventSystem", Item());
    // Only this component goes; it was never listed, so its destroy hook changes nothing.
    return SceneObject::Destroy(this);
  }
  EventSystems() << _mySystem;
  Scenes::Loaded.Subscribe(this, EnsureOneActive);
  Scenes::Unloaded.Subscribe(this, EnsureOneActive);
}

void EventSystemLimiter::OnDestroy() {
  if (EventSystems().removeOne(_mySystem)) EnsureOneActive();
}

void EventSystemLimiter::EnsureOneActive() {
  bool isFirst = true;
  for (const auto& system : EventSystems()) {
    // The exchange yields true once, then false for the later systems.
    if (IsLive(system)) system->SetEnabled(std::exchange(isFirst, false));
  }
}

#include "moc_EventSystemLimiter.cpp"
