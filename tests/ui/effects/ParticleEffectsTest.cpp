/*
 * Flies particles from the left at a trigger gate and two solid colliders, and checks which
 * signals and which answering sparks result. Make inserts extra QML into the coin system and into
 * the wall, and Launch then replaces the coins with particles of known position and speed. Since
 * speed and distances are fixed, each test picks a simulated time at which the coins have reached
 * one obstacle and not yet the next, or have reached both.
 */
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "ui/effects/EmitParticlesEffect.h"
#include "ui/effects/KillParticlesOnCollisionEffect.h"
#include "ui/effects/ParticleKilledListener.h"

namespace {

/// Coins that fly right, through a gate and into a wall, and sparks that answer them.
class CoinsAndSparks : public testing::Test {
 protected:
  CoinsAndSparks() { app.Start(Driver::kEmptyScene); }

  void Make(const QString& onCoins, const QString& onWall = {}) {
    root = app.Instantiate(QString(R"(
      Item {
        ParticleSystem {
          id: coins
          objectName: "Coins"
          playOnStart: false
          triggers: [gate]
          colliders: [wall, post]
          %1
        }
        ParticleSystem { id: sparks; objectName: "Sparks"; playOnStart: false; minLifetime: 5; maxLifetime: 5 }
        EmitParticlesEffect { emittingParticleSystem: sparks }
        ParticleCollider { id: gate; x: 100; y: -50; width: 20; height: 100 }
        ParticleCollider { id: wall; objectName: "Wall"; x: 200; y: -50; width: 20; height: 100; %2 }
        ParticleCollider { id: post; objectName: "Post"; x: 200; y: 100; width: 20; height: 100 }
      })")
                               .arg(onCoins, onWall));
    // Looked up again for each tree. The guarded pointers turn null when a tree is destroyed, so a
    // stale system is not reached between two calls.
    coins = qobject_cast<ParticleSystem*>(Find::AtPath(root, "Coins"));
    sparks = qobject_cast<ParticleSystem*>(Find::AtPath(root, "Sparks"));
  }

  /// Particles that start together at the left, at these heights.
  void Launch(std::initializer_list<double> heights) const {
    std::vector<Particle> flying;
    for (const double y : heights) {
      // At 600 units a second the gate at x 100 is reached after about 0.17 s and the colliders at
      // x 200 after about 0.33 s. A lifetime of 10 s keeps age from ending a particle first.
      flying.push_back({.position = {0, y}, .velocity = {600, 0}, .startLifetime = 10, .remainingLifetime = 10});
    }
    coins->SetParticles(flying);
  }

  Driver app;
  QQuickItem* root = nullptr;
  QPointer<ParticleSystem> coins;
  QPointer<ParticleSystem> sparks;
};

TEST_F(CoinsAndSparks, AnEffectEmitsOnDemand) {
  Make("");
  Find::InChildren<EmitParticlesEffect>(root)->Emit(3);
  EXPECT_EQ(sparks->ParticleCount(), 3);
}

TEST_F(CoinsAndSparks, ParticlesThatEnterTheTriggerDieAndSparksAnswerOnceOrForEach) {
  for (const bool oneBurst : {true, false}) {
    Make(QString("KillParticlesOnCollisionEffect { psToEmit: sparks; numEmittedParticles: 2; "
                 "limitOneBurstPerFrame: %1 }")
             .arg(oneBurst ? "true" : "false"));
    auto* effect = Find::InChildren<KillParticlesOnCollisionEffect>(root);
    int killed = 0;
    int stopped = 0;
    QObject::connect(effect, &KillParticlesOnCollisionEffect::particleKilled, [&] { ++killed; });
    QObject::connect(effect, &KillParticlesOnCollisionEffect::psToKillStopped, [&] { ++stopped; });
    // All five heights lie within the gate's span from -50 to 50, so none slips past it.
    Launch({-40, -20, 0, 20, 40});
    // 0.3 s carries a coin 180 units, through the gate and short of the wall, so the deaths can
    // only come from the trigger.
    app.Advance(0.3);
    EXPECT_EQ(coins->ParticleCount(), 0) << "none reached the wall";
    EXPECT_EQ(killed, 1) << "one step, one event";
    // Five dead coins at two sparks each make 10, unless the limit allows a single burst of 2.
    // Sparks live 5 s, so all are still there to count.
    EXPECT_EQ(sparks->ParticleCount(), oneBurst ? 2 : 10);
    EXPECT_EQ(stopped, 1) << "the coins have all gone";
    // The handlers hold references to this round's counters, so the tree has to be gone before
    // they leave scope.
    SceneObject::Destroy(root);
    app.Step();
  }
}

TEST_F(CoinsAndSparks, AListenerCountsTheParticlesThatDiedOnEachCollider) {
  Make("ParticleKilledListener {}", "ParticleKilledListener {}");
  QStringList onCoins;
  QStringList onWall;
  QObject::connect(Find::On<ParticleKilledListener>(coins), &ParticleKilledListener::particleCollision,
                   [&](int count, int id) { onCoins << QString("%1 on %2").arg(count).arg(id); });
  QObject::connect(Find::On<ParticleKilledListener>(Find::AtPath(root, "Wall")),
                   &ParticleKilledListener::particleCollision,
                   [&](int count, int id) { onWall << QString("%1 on %2").arg(count).arg(id); });
  // The first three heights meet the wall, and 120 lies in the post's span from 100 to 200.
  Launch({-30, 0, 30, 120});
  // Time for 300 units, past both colliders. No kill effect is attached in this tree, so the gate
  // lets the coins through.
  app.Advance(0.5);
  const int wall = qobject_cast<ParticleCollider*>(Find::AtPath(root, "Wall"))->InstanceId();
  const int post = qobject_cast<ParticleCollider*>(Find::AtPath(root, "Post"))->InstanceId();
  // The listener on the coins is told once per collider with the number of deaths there, and not
  // once per particle.
  EXPECT_EQ(onCoins, (QStringList{QString("3 on %1").arg(wall), QString("1 on %1").arg(post)}));
  EXPECT_EQ(onWall, QStringList{QString("3 on %1").arg(wall)}) << "the wall hears only of itself";
}

}  // namespace
