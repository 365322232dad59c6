/*
 * Plays the award of a finished game as crystals that fly to a collector while the shown balance
 * climbs. Once armed, it needs two events in order: LevelComplete stores the award and the final
 * sum, then PartyPowerShown starts the show. A crystal passes through CreateCrystals, Magnetize
 * and Arrive, driven by tweens that share this object as their id, so that DestroyCrystals can end
 * them together. The list of flying crystals tells Arrive when the last one has landed and the
 * overlay may go.
 */
#include "game/crystals/B3DravelinAnimation.h"

#include <numbers>

#include "backend/remote_config/RemoteConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/b3/B3Wallet.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "framework/logging/ULog.h"
#include "framework/waits/WaitWhileAnimating.h"
#include "game/rewards/PartyPower.h"
#include "shell/sound/SoundEffects.h"
#include "ui/extensions/EngineObjectExtensions.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

/// Eases out, flicking back and forth along its way twice as it slows.
qreal OutFlash(qreal progress) {
  constexpr double kFlicker = 0.06;
  const double eased = 1 - (1 - progress) * (1 - progress);
  // The sine runs through two full periods and 1 - progress damps it, so the curve still starts at
  // 0 and lands on 1. At 0.125, eased is 0.234 and the flicker adds 0.06 * 1 * 0.875 = 0.0525,
  // which makes about 0.287.
  return eased + kFlicker * std::sin(progress * 4 * std::numbers::pi) * (1 - progress);
}

QString Amount(double amount) {
  return QString::number(amount, 'f', 8);
}

QPointF RandomPointIn(const QQuickItem* zone) {
  return {Random::Range(0.0, zone->width()), Random::Range(0.0, zone->height())};
}

/// A tween of an object's place on the stage, from wherever it is when the tween begins.
Tween MoveOnStage(QQuickItem* item, QPointF to, double seconds) {
  return Tweens::To<QPointF>(
      item, [item] { return SceneObject::WorldPosition(item); },
      [item](QPointF position) { SceneObject::SetWorldPosition(item, position); }, to, seconds);
}

}  // namespace

B3DravelinAnimation::B3DravelinAnimation() {
  loiterEase.setCustomType(OutFlash);
}

void B3DravelinAnimation::LevelComplete(std::shared_ptr<LevelCompletedResult> result) {
  if (!result) return;
  ULog::LogFormat("B3 Balance (before): {0}, B3 Awarded: {1}", Amount(result->B3Balance()),
                  Amount(result->B3Awarded()));
  _earnedDravelinAmount = result->B3Awarded();
  // The label goes back to the balance before the award, from which the arriving shares count up.
  SetCollectedDravelinAmount(result->B3Balance());
  _finalAmount = result->B3Balance() + result->B3Awarded();
}

void B3DravelinAnimation::PartyPowerShown() {
  StartRoutine(ShowCrystals());
}

void B3DravelinAnimation::SetCollectedDravelinAmount(double amount) {
  _collectedDravelinAmount = amount;
  if (dravelinAmountLabel) dravelinAmountLabel->setProperty("text", Amount(amount));
}

void B3DravelinAnimation::OnCreate() {
  SceneObject::SetActive(SlidingContainer(), false);
}

void B3DravelinAnimation::OnEnable() {
  ArmWhenReady(WhileEnabled());
}

void B3DravelinAnimation::OnDisable() {
  DestroyCrystals();
}

Task<> B3DravelinAnimation::ArmWhenReady(Owner whileEnabled) {
  const RemoteConfig* remote = co_await RemoteConfig::WaitForReadyAsync(DestroyToken());
  // The object may have been disabled during the wait, so its owner is checked before anything
  // subscribes; the next enabling makes its own attempt.
  if (whileEnabled.IsGone() || !remote->B3EventEnabled() || !B3Wallet::HasWallet()) co_return;
  UserDataManager::OnLevelComplete.Subscribe(whileEnabled, this, &B3DravelinAnimation::LevelComplete);
  PartyPower::OnPartyPowerAnimationDone.Subscribe(whileEnabled, this, &B3DravelinAnimation::PartyPowerShown);
}

Routine B3DravelinAnimation::ShowCrystals() {
  // Arrive sets the award to zero at the end, so a second signal without a new result shows
  // nothing.
  if (_earnedDravelinAmount <= 0) co_return;
  // This has to come before the wait: an animator on an inactive object counts as finished, and
  // the crystals would not wait for the slide.
  SceneObject::SetActive(SlidingContainer(), true);
  SetMagnetized(false, /*instant=*/true);
  co_await AnimatorExtensions::WaitForAnimationAsync(slidingContainerAnimator);
  CreateCrystals();
}

void B3DravelinAnimation::CreateCrystals() {
  // Crystals and tweens of an earlier show would otherwise add their arrivals to this one.
  DestroyCrystals();
  if (!dravelinCrystalTemplate || !crystalSpawnZone || !loiterZone) {
    Console::Error("B3DravelinAnimation: the crystal template and both zones must be set", Item());
  }
  // The references are tested here instead of returning above, so that the settlement after the
  // loop is reached even when one is missing.
  for (int made = 0; made < numCrystalsToSpawn && dravelinCrystalTemplate && crystalSpawnZone && loiterZone; ++made) {
    QQuickItem* item = Resources::Instantiate(dravelinCrystalTemplate, crystalSpawnZone);
    // The position is that of the top left corner, so half the size is taken off to put the
    // crystal's centre on the random point.
    item->setPosition(RandomPointIn(crystalSpawnZone) - QPointF(item->width() / 2, item->height() / 2));
    auto* crystal = Find::On<B3DravelinCrystal>(item);
    if (!crystal) {
      EngineObjectExtensions::SmartDestroy(item);
      Console::Error("B3DravelinAnimation: the crystal template has no crystal on its root", Item());
      break;
    }
    crystal->Setup(collectorCrystalCanvas);
    _crystals << crystal;
    // The random point is local to the loiter zone, while MoveOnStage works in world positions.
    const QPointF loiter =
        TransformExtensions::TransformRect(loiterZone, {RandomPointIn(loiterZone), QSizeF()}).topLeft();
    const double flight = Random::Range(minMaxLoiterAreaFlyDuration.x(), minMaxLoiterAreaFlyDuration.y());
    Tweens::Sequence(this)
        .Id(this)
        .Unscaled()
        .Append(MoveOnStage(item, loiter, flight).Ease(loiterEase).Unscaled())
        .AppendInterval(loiterDuration)
        .AppendCallback([this, crystal = QPointer(crystal)] {
          if (crystal) Magnetize(*crystal);
        });
  }
  // With nothing to fly, the award is shown whole at once.
  if (_crystals.isEmpty()) Arrive(nullptr);
}

void B3DravelinAnimation::Magnetize(B3DravelinCrystal& crystal) {
  SetMagnetized(true, /*instant=*/false);
  crystal.SetLightningEnabled(true);
  crystal.Punch();
  SoundEffects::PlayClip(magnetizeClip);
  // Without a collector the target is the crystal's own place, so the tween still completes and
  // Arrive is still reached.
  const QPointF collector = collectorCrystalCanvas ? SceneObject::WorldPosition(collectorCrystalCanvas)
                                                   : SceneObject::WorldPosition(crystal.Item());
  MoveOnStage(crystal.Item(), collector, magnetizeDuration)
      .Ease(magnetizeEase)
      .Unscaled()
      .Id(this)
      .OnComplete([this, arrived = QPointer(&crystal)] {
        if (arrived) Arrive(arrived);
      });
}

void B3DravelinAnimation::Arrive(B3DravelinCrystal* crystal) {
  if (crystal) {
    // Entries whose crystal has gone by other means are dropped as well; left in, they would keep
    // the list from emptying.
    _crystals.removeIf([crystal](const auto& flying) { return !flying || flying == crystal; });
    EngineObjectExtensions::SmartDestroy(crystal->Item());
    if (collectorCrystal) collectorCrystal->Punch();
    // An award of 1 over 5 crystals is 0.2 apiece, which the random factor turns into something
    // from 0.15 to 0.25.
    const double share = _earnedDravelinAmount / numCrystalsToSpawn * Random::Range(0.75, 1.25);
    SetCollectedDravelinAmount(_collectedDravelinAmount + share);
    Console::Log("set collected amount to " + Amount(_collectedDravelinAmount));
    SoundEffects::PlayClip(collectedCrystalClip);
  }
  if (!_crystals.isEmpty()) return;
  // However the shares fell, the amount ends exact.
  _earnedDravelinAmount = 0;
  SetCollectedDravelinAmount(_finalAmount);
  // With the default times the lightning starts to fade after 0.25 seconds, and the overlay is
  // told to hide 2 seconds later.
  Tweens::Sequence(this)
      .Id(this)
      .AppendInterval(delayBeforeFadingOutLightning)
      .AppendCallback([this] { SetMagnetized(false, /*instant=*/false); })
      .AppendInterval(animationLingerDuration)
      .AppendCallback([this] {
        if (slidingContainerAnimator) slidingContainerAnimator->SetTrigger(kHideTrigger);
      });
}

// Switching on ignores the instant flag. Switching off at once deactivates the lightning, while
// the gradual way leaves it active and plays the fades.
void B3DravelinAnimation::SetMagnetized(bool magnetized, bool instant) {
  if (!collectorCrystalLightning) return;
  if (magnetized || instant) {
    SceneObject::SetActive(collectorCrystalLightning, magnetized);
    for (MaterialEffectForRenderer* fade : std::as_const(fadeOutLightning)) fade->SetEnabled(false);
    return;
  }
  for (MaterialEffectForRenderer* fade : std::as_const(fadeOutLightning)) fade->Play();
}

void B3DravelinAnimation::DestroyCrystals() {
  SetMagnetized(false, /*instant=*/true);
  // The member is emptied first, so whatever runs during the destruction finds no crystals flying.
  for (const auto& crystal : std::exchange(_crystals, {})) {
    if (crystal) EngineObjectExtensions::SmartDestroy(crystal->Item());
  }
  // This also ends the closing sequence from Arrive, which carries the same id.
  Tweens::Kill(this);
}

QQuickItem* B3DravelinAnimation::SlidingContainer() const {
  return slidingContainerAnimator ? slidingContainerAnimator->Item() : nullptr;
}

#include "moc_B3DravelinAnimation.cpp"
