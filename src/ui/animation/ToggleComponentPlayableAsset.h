// A timeline clip that switches a component on or off while the timeline plays inside it.
#pragma once

#include <QPointer>

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineClip.h"

/// What one run of the timeline plays for the clip.
class ToggleComponentBehaviour : public PlayableBehaviour {
 public:
  void Initialize(Component* component, bool enabledOnStart, bool enabledOnEnd);

  void OnBehaviourPlay() override;
  void OnBehaviourPause() override;

 private:
  QPointer<Component> _component;
  bool _enabledOnStart = false;
  bool _enabledOnEnd = false;
};

/// `enabledOnStart` as the timeline enters the clip, `enabledOnEnd` as it leaves, pauses or stops inside it.
class ToggleComponentPlayableAsset : public TimelineClip {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Component* component MEMBER component)
  Q_PROPERTY(bool enabledOnStart MEMBER enabledOnStart)
  Q_PROPERTY(bool enabledOnEnd MEMBER enabledOnEnd)

 public:
  QPointer<Component> component;
  bool enabledOnStart = false;
  bool enabledOnEnd = false;

  std::unique_ptr<PlayableBehaviour> CreatePlayable() const override;
};
