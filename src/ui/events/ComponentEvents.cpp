/*
 * Switching on or off either signals at once or starts a routine that counts frames first. A
 * particle system's stop is subscribed to once, at creation, with the component as owner, so it
 * does not depend on the switch.
 */
#include "ui/events/ComponentEvents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Wait.h"

namespace {

Routine AfterFrames(int frames, std::function<void()> action) {
  for (int frame = 0; frame < frames; ++frame) co_await Wait::NextFrame();
  action();
}

}  // namespace

void ComponentEvents::OnCreate() {
  if (auto* particles = qobject_cast<ParticleSystem*>(Item())) {
    particles->Stopped.Subscribe(Owner(this), [this] { emit onParticleSystemStopped(); });
  }
}

void ComponentEvents::OnEnable() {
  if (delayFrames <= 0) return Tell(Told::Enabled);
  TellLater(Told::Enabled, cancelIfDisabled);
}

void ComponentEvents::OnDisable() {
  if (delayFrames <= 0) return Tell(Told::Disabled);
  // Never dropped: a wait tied to the object's activity could end with the very deactivation it is
  // to report.
  TellLater(Told::Disabled, false);
}

void ComponentEvents::TellLater(Told told, bool dropWhenSwitchedOff) {
  auto tell = [this, told] { Tell(told); };
  if (dropWhenSwitchedOff) {
    StartRoutine(AfterFrames(delayFrames, std::move(tell)));
  } else {
    AfterFrames(delayFrames, std::move(tell)).Start(Owner(this));
  }
}

void ComponentEvents::Tell(Told told) {
  switch (told) {
    case Told::Enabled: emit onEnable(); return;
    case Told::Disabled: emit onDisable(); return;
  }
}

#include "moc_ComponentEvents.cpp"
