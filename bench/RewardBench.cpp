#include "RewardBench.h"

#include "Figures.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/Wait.h"
#include "game/rewards/RewardAnimation.h"
#include "game/rewards/RewardTiers.h"
#include "shell/sound/SoundEffects.h"
#include "ui/effects/ScaleOnEventEffect.h"
#include "ui/targets/ZorvoCoinTarget.h"

namespace {

/// Where the points panel would stand: its balance's coin at the top, the popup's middle and a canvas over all.
struct Stand {
  QQuickItem* root;
  QQuickItem* spawn;
  QQuickItem* text;
};

Stand MakeStand() {
  // The overlay compiles its templates as the game scene loads, long before a flight.
  for (const RewardTiers::Tier& tier : RewardTiers::kTiers) {
    for (const char* name : {tier.explosion, tier.text, tier.confetti}) {
      if (name) Resources::LoadTemplate(name);
    }
  }
  QQuickItem* root = SceneObject::Create("Reward Bench", Scenes::Active());
  root->setSize(Stage::kSize);
  QQuickItem* coin = SceneObject::Create("Points Coin", root);
  coin->setPosition({160, 42});
  coin->setSize({46, 46});
  auto* swell = SceneObject::AddComponent<ScaleOnEventEffect>(coin);
  SceneObject::AddComponent<ZorvoCoinTarget>(
      coin, [swell](ZorvoCoinTarget& target) { target.setProperty("scaleOnEventEffect", QVariant::fromValue(swell)); });
  QQuickItem* spawn = SceneObject::Create("Spawn Point", root);
  spawn->setPosition({270, 480});
  QQuickItem* text = SceneObject::Create("Text UI", root);
  text->setPosition({270, 140});
  return {root, spawn, text};
}

QQuickItem* Place(const char* resource, QQuickItem* parent) {
  return Resources::Instantiate(Resources::LoadTemplate(resource), parent);
}

Task<> FlyOnce(Stand stand) {
  const RewardTiers::Tier& tier = RewardTiers::ForCelebrationLevel(3);
  const QPointer flight = Find::On<RewardAnimation>(Place(tier.explosion, stand.spawn));
  flight->Setup(40, 0.5F);
  SoundEffects::PlayClip(flight->ExplosionSound());
  const QPointer word = Place(tier.text, stand.text);
  const QPointer confetti = Place(tier.confetti, stand.root);
  co_await Wait::Until([=] { return !flight && !word && !confetti; });
}

}  // namespace

Task<> MeasureRewardFlight(TimedApplication* qt) {
  const Stand stand = MakeStand();
  // A fresh frame, so that the work of the figures before is not counted as this one's.
  co_await Wait::NextFrame();
  // A first flight draws its pictures as its particles first show.
  for (const char* figure : {"reward, first tier 3", "reward, next tier 3"}) {
    const qint64 first = Time::FrameCount();
    co_await FlyOnce(stand);
    Figures::ReportWork(figure, qt->WorkIn(first, Time::FrameCount()));
    co_await Wait::NextFrame();
  }
  SceneObject::Destroy(stand.root);
  co_await Wait::NextFrame();
}
