/*
 * Sets a component's enabled flag to one value when its clip starts playing and to another when it
 * pauses.
 */
#include "ui/animation/ToggleComponentPlayableAsset.h"

void ToggleComponentBehaviour::Initialize(Component* component, bool enabledOnStart, bool enabledOnEnd) {
  _component = component;
  _enabledOnStart = enabledOnStart;
  _enabledOnEnd = enabledOnEnd;
}

void ToggleComponentBehaviour::OnBehaviourPlay() {
  // The weak pointer reads null once the component is deleted, and the switch is then skipped.
  if (_component) _component->SetEnabled(_enabledOnStart);
}

void ToggleComponentBehaviour::OnBehaviourPause() {
  if (_component) _component->SetEnabled(_enabledOnEnd);
}

std::unique_ptr<PlayableBehaviour> ToggleComponentPlayableAsset::CreatePlayable() const {
  auto behaviour = std::make_unique<ToggleComponentBehaviour>();
  // The settings are copied, so later changes to the clip do not reach this behaviour.
  behaviour->Initialize(component, enabledOnStart, enabledOnEnd);
  return behaviour;
}

#include "moc_ToggleComponentPlayableAsset.cpp"
