// The streak coin that hovers over the in-game streak panel while a game's streak coins fly into it: each arrival
// swells it, and once the flight is over it spins away.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engine/scene/Component.h"

class Animator;
class ScaleOnEventEffect;

class HoveringCoin : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ScaleOnEventEffect* scalingHitEffect MEMBER scalingHitEffect)
  /// Trigger "Hide"; the states in which it hovers or spins carry the tag "Hovering".
  Q_PROPERTY(Animator* coinAnimator MEMBER coinAnimator)

 public:
  static constexpr auto kHide = "Hide";
  static constexpr auto kHoveringTag = "Hovering";

  QPointer<ScaleOnEventEffect> scalingHitEffect;
  QPointer<Animator> coinAnimator;

  /// Sends the coin away.
  void Finish();
  /// One arrival.
  void Ping();
  /// Still swollen from an arrival.
  bool IsScaled() const;
  /// Swollen, or still hovering or spinning.
  bool IsHovering() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetScale();
};
