// One crystal of the crystal award: it sorts itself relative to the collector it flies to, is pulled there along a
// lightning bolt, spins, and swells with a punch when it is pulled or when another arrives.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "ui/widgets/LightningBolt.h"
#include "ui/widgets/SortingModifier.h"

class B3DravelinCrystal : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// A flying crystal, as against the collector.
  Q_PROPERTY(bool isForCollection MEMBER isForCollection)
  Q_PROPERTY(LightningBolt* lightningBolt MEMBER lightningBolt)
  Q_PROPERTY(SortingModifier* ownSortingModifier MEMBER ownSortingModifier)
  Q_PROPERTY(Animator* ownAnimator MEMBER ownAnimator)
  /// Its order above the collector's canvas.
  Q_PROPERTY(int relativeSortingOrder MEMBER relativeSortingOrder)
  Q_PROPERTY(double punchScaleMultiplier MEMBER punchScaleMultiplier)
  Q_PROPERTY(double punchDuration MEMBER punchDuration)
  /// Swings of a punch in a second.
  Q_PROPERTY(int punchVibrato MEMBER punchVibrato)
  /// From 0 to 1: how far a punch swings below the crystal's size, as a share of how far above.
  Q_PROPERTY(double punchElasticity MEMBER punchElasticity)
  Q_PROPERTY(bool randomizeInitialClipPosition MEMBER randomizeInitialClipPosition)

 public:
  static constexpr auto kSpinState = "CrystalSpin";

  bool isForCollection = true;
  QPointer<LightningBolt> lightningBolt;
  QPointer<SortingModifier> ownSortingModifier;
  QPointer<Animator> ownAnimator;
  int relativeSortingOrder = 0;
  double punchScaleMultiplier = 1.25;
  double punchDuration = 0.5;
  int punchVibrato = 10;
  double punchElasticity = 1.0;
  bool randomizeInitialClipPosition = true;

  /// The bolt reaches from the collector's canvas, and the crystal sorts above it.
  void Setup(SortingCanvas* collectorCanvas);
  void SetLightningEnabled(bool isEnabled);
  void Punch();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  double _initialLocalScale = 1;
  Tween _punchTween;
};
