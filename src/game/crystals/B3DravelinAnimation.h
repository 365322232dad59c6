// After a game, shows a B3 award growing the player's Dravelin: crystals fly out, loiter, are pulled by lightning
// into a collector crystal, and each arrival adds a share of the award to the amount shown.
#pragma once

#include <QEasingCurve>
#include <QQmlComponent>
#include <QQmlListProperty>

#include "data/models/LevelCompletedResult.h"
#include "engine/audio/Speaker.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/SortingCanvas.h"
#include "framework/logging/DebugLogPrefixer.h"
#include "game/crystals/B3DravelinCrystal.h"
#include "ui/materials/MaterialEffectForRenderer.h"

/// It arms itself only while the remote switch for the B3 event is on and the player has a B3 wallet, which in this
/// app never happens; otherwise a finished game leaves it as it is.
class B3DravelinAnimation : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The lightning's source and the crystals' sorting source.
  Q_PROPERTY(SortingCanvas* collectorCrystalCanvas MEMBER collectorCrystalCanvas)
  Q_PROPERTY(B3DravelinCrystal* collectorCrystal MEMBER collectorCrystal)
  /// Shown while crystals are pulled in.
  Q_PROPERTY(QQuickItem* collectorCrystalLightning MEMBER collectorCrystalLightning)
  Q_PROPERTY(QQuickItem* crystalSpawnZone MEMBER crystalSpawnZone)
  Q_PROPERTY(QQuickItem* loiterZone MEMBER loiterZone)
  /// Slides the overlay in when its object is shown, and out on the trigger "Hide".
  Q_PROPERTY(Animator* slidingContainerAnimator MEMBER slidingContainerAnimator)
  Q_PROPERTY(QQmlComponent* dravelinCrystalTemplate MEMBER dravelinCrystalTemplate)
  /// The collector lightning's fade, played when the last crystal has arrived.
  Q_PROPERTY(QQmlListProperty<MaterialEffectForRenderer> fadeOutLightning READ FadeOutLightning)
  /// A text item.
  Q_PROPERTY(QQuickItem* dravelinAmountLabel MEMBER dravelinAmountLabel)
  Q_PROPERTY(QUrl collectedCrystalClip MEMBER collectedCrystalClip)
  Q_PROPERTY(QUrl magnetizeClip MEMBER magnetizeClip)
  Q_PROPERTY(int numCrystalsToSpawn MEMBER numCrystalsToSpawn)
  /// Seconds: the least (x) and the most (y) that a crystal takes to its place in the loiter zone.
  Q_PROPERTY(QPointF minMaxLoiterAreaFlyDuration MEMBER minMaxLoiterAreaFlyDuration)
  Q_PROPERTY(double loiterDuration MEMBER loiterDuration)
  Q_PROPERTY(double magnetizeDuration MEMBER magnetizeDuration)
  Q_PROPERTY(double delayBeforeFadingOutLightning MEMBER delayBeforeFadingOutLightning)
  Q_PROPERTY(double animationLingerDuration MEMBER animationLingerDuration)
  Q_PROPERTY(QEasingCurve loiterEase MEMBER loiterEase)
  Q_PROPERTY(QEasingCurve magnetizeEase MEMBER magnetizeEase)

 public:
  static constexpr auto kHideTrigger = "Hide";

  B3DravelinAnimation();

  QPointer<SortingCanvas> collectorCrystalCanvas;
  QPointer<B3DravelinCrystal> collectorCrystal;
  QPointer<QQuickItem> collectorCrystalLightning;
  QPointer<QQuickItem> crystalSpawnZone;
  QPointer<QQuickItem> loiterZone;
  QPointer<Animator> slidingContainerAnimator;
  QQmlComponent* dravelinCrystalTemplate = nullptr;
  QList<MaterialEffectForRenderer*> fadeOutLightning;
  QPointer<QQuickItem> dravelinAmountLabel;
  AudioClip collectedCrystalClip;
  AudioClip magnetizeClip;
  int numCrystalsToSpawn = 5;
  QPointF minMaxLoiterAreaFlyDuration{5.0, 10.0};
  double loiterDuration = 0.5;
  double magnetizeDuration = 1.0;
  double delayBeforeFadingOutLightning = 0.25;
  double animationLingerDuration = 2.0;
  QEasingCurve loiterEase;
  QEasingCurve magnetizeEase{QEasingCurve::InQuart};

  /// A game was reported: the award to show, and the balance it adds to.
  void LevelComplete(std::shared_ptr<LevelCompletedResult> result);
  /// The party power meter has finished: with an award, the crystals fly.
  void PartyPowerShown();

  double CollectedDravelinAmount() const { return _collectedDravelinAmount; }
  /// Also shown in the label, with eight decimals.
  void SetCollectedDravelinAmount(double amount);
  qsizetype FlyingCrystals() const { return _crystals.size(); }

  QQmlListProperty<MaterialEffectForRenderer> FadeOutLightning() { return {this, &fadeOutLightning}; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> ArmWhenReady(Owner whileEnabled);
  Routine ShowCrystals();
  void CreateCrystals();
  void Magnetize(B3DravelinCrystal& crystal);
  /// Null when none flew.
  void Arrive(B3DravelinCrystal* crystal);
  void SetMagnetized(bool magnetized, bool instant);
  void DestroyCrystals();
  QQuickItem* SlidingContainer() const;

  const DebugLogPrefixer _log = DebugLogPrefixer::Get<B3DravelinAnimation>();
  QList<QPointer<B3DravelinCrystal>> _crystals;
  double _finalAmount = 0;
  double _collectedDravelinAmount = 0;
  double _earnedDravelinAmount = 0;
};
