/*
 * Runs particle systems step by step under a test driver and checks how many particles live, where
 * they are, which events are raised and which pixels they paint. The fixture builds a system from
 * a line of QML settings and reads or replaces its whole particle list through the same two calls
 * that game code has. Tests that place particles by hand turn `playOnStart` off, so that emission
 * does not disturb the counts.
 */
#include <QTemporaryDir>

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "support/Driver.h"

namespace {

struct Particles : testing::Test {
  ParticleSystem& Make(const QString& settings) {
    return *qobject_cast<ParticleSystem*>(app.Instantiate("ParticleSystem { " + settings + " }"));
  }

  static std::vector<Particle> Live(const ParticleSystem& system) {
    // GetParticles fills no more than the room it is given and returns how many it wrote. The
    // buffer therefore starts at the system's maximum and is then cut to that number.
    std::vector<Particle> live(system.MaxParticles());
    live.resize(system.GetParticles(live));
    return live;
  }

  /// One particle at `position`, moving at `velocity`, for ten seconds.
  static void Place(ParticleSystem& system, QPointF position, QPointF velocity = {}) {
    // SetParticles replaces the whole list, so the living ones are read first and written back
    // with the new one at the end. Repeated calls add up.
    std::vector<Particle> live = Live(system);
    live.push_back(
        {.position = position, .velocity = velocity, .size = 20, .startLifetime = 10, .remainingLifetime = 10});
    system.SetParticles(live);
  }

  Driver app;
};

TEST_F(Particles, ABurstThenARateForTheDurationAndAStopOnceTheLastHasDied) {
  ParticleSystem& system = Make("burst: 5; rate: 30; duration: 0.5; minLifetime: 1; maxLifetime: 1");
  int stops = 0;
  system.Stopped.Subscribe(Owner::App(), [&] { ++stops; });
  app.Step();
  EXPECT_EQ(system.ParticleCount(), 5) << "the burst comes in the first step";
  // Emission ends at 0.5 s, so 5 from the burst and 30 × 0.5 = 15 from the rate make 20. With a
  // lifetime of one second, none has died yet at 0.6 s.
  app.Advance(0.6);
  EXPECT_NEAR(system.ParticleCount(), 20, 1) << "then 30 a second, for half a second";
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsAlive());
  // The last particle is born at about 0.5 s and dies at about 1.5 s, just before the 1.6 s
  // reached here.
  app.Advance(1);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_FALSE(system.IsPlaying());
  // Some idle time, in which a second Stopped would show up in the count.
  app.Advance(0.5);
  EXPECT_EQ(stops, 1);

  system.Play();
  app.Step();
  EXPECT_EQ(system.ParticleCount(), 5) << "a new cycle bursts again";
}

TEST_F(Particles, NoEmissionGoesPastTheMaximum) {
  ParticleSystem& system = Make("maxParticles: 8; burst: 20; minLifetime: 5; maxLifetime: 5");
  app.Step();
  EXPECT_EQ(system.ParticleCount(), 8);
  system.Emit(5);
  EXPECT_EQ(system.ParticleCount(), 8);
  // A lower maximum also applies to particles already alive, and at once, without a step in
  // between.
  system.SetMaxParticles(3);
  EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(Particles, AStoppedSystemSimulatesWhatItEmitsAndADestroyingOneGoesWhenItStops) {
  ParticleSystem& sparks = Make(
      "playOnStart: false; stopAction: ParticleSystem.Destroy; minLifetime: 0.2; "
      "maxLifetime: 0.2; minSpeed: 100; maxSpeed: 100");
  // The stop action deletes the system, which would leave `sparks` dangling. The QPointer turns
  // null by itself, so it alone may be looked at after the end.
  const QPointer<ParticleSystem> watched = &sparks;
  // Having nothing alive is not yet a stop: a system that has not played must survive these steps,
  // or Emit below would have no object.
  app.Step(3);
  EXPECT_FALSE(sparks.IsAlive());
  sparks.Emit(4);
  EXPECT_TRUE(sparks.IsPlaying());
  app.Step();
  EXPECT_GT(QLineF({}, Live(sparks)[0].position).length(), 1) << "they move";
  // Longer than the lifetime of 0.2 s, so all four die, the system stops and its stop action runs.
  app.Advance(0.3);
  EXPECT_TRUE(watched.isNull());
}

// One case of the clock test. A particle at 60 units a second covers 30 in the half second
// simulated; `expectedX` is that distance after the time scale, the simulation speed and the pause
// have had their say.
struct Motion {
  const char* what;
  bool unscaled;
  double timeScale;
  double simulationSpeed;
  bool paused;
  double expectedX;
};

TEST_F(Particles, ParticlesMoveOnTheChosenClockAtTheSimulationSpeed) {
  for (const Motion& motion : {
           Motion{"game time", false, 1, 1, false, 30},
           Motion{"game time standing still", false, 0, 1, false, 0},
           Motion{"unscaled time while game time stands still", true, 0, 1, false, 30},
           Motion{"twice the speed", false, 1, 2, false, 60},
           Motion{"paused", false, 1, 1, true, 0},
       }) {
    ParticleSystem& system = Make("playOnStart: false");
    system.SetUseUnscaledTime(motion.unscaled);
    system.SetSimulationSpeed(motion.simulationSpeed);
    Place(system, {0, 0}, {60, 0});
    if (motion.paused) system.Pause();
    // The scale is global, so it is set only around the simulated time and put back before the
    // check, leaving the next case to start from 1.
    Time::SetScale(motion.timeScale);
    app.Advance(0.5);
    Time::SetScale(1);
    EXPECT_NEAR(Live(system).at(0).position.x(), motion.expectedX, 1.5) << motion.what;
    SceneObject::Destroy(&system);
  }
}

TEST_F(Particles, GravityPullsAndDampingSlows) {
  ParticleSystem& falling = Make("playOnStart: false; gravity: Qt.point(0, 100)");
  // Damping acts as exponential decay: after one second a factor of exp(-ln 2) = 1/2 is left,
  // which takes 80 down to 40.
  ParticleSystem& slowed = Make("playOnStart: false; damping: Math.LN2");
  Place(falling, {0, 0});
  Place(slowed, {0, 0}, {80, 0});
  app.Advance(1);
  EXPECT_NEAR(Live(falling)[0].velocity.y(), 100, 2);
  // Half of 100 × 1² is 50; the tolerance allows for the motion being added up in steps.
  EXPECT_NEAR(Live(falling)[0].position.y(), 50, 2);
  EXPECT_NEAR(Live(slowed)[0].velocity.x(), 40, 1) << "half its speed is lost in a second";
}

TEST_F(Particles, CodeReadsAndWritesTheLiveParticles) {
  ParticleSystem& system = Make("burst: 3; minLifetime: 5; maxLifetime: 5");
  app.Step();
  // Room for fewer than are alive: the call fills the two places and reports 2, not 3.
  std::array<Particle, 2> two;
  EXPECT_EQ(system.GetParticles(two), 2);

  std::vector<Particle> live = Live(system);
  ASSERT_EQ(live.size(), 3U);
  live[0].position = {40, 50};
  live[1].remainingLifetime = 0;
  system.SetParticles(live);
  EXPECT_EQ(Live(system)[0].position, QPointF(40, 50));
  app.Step();
  EXPECT_EQ(system.ParticleCount(), 2) << "one whose lifetime is spent dies in the next step";

  // `live` is still the copy of three taken earlier. Writing back its first entry alone removes
  // the other from the system.
  system.SetParticles(std::span(live).first(1));
  EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(Particles, ThoseThatEnterATriggerAreToldOnceAndThoseNotWrittenBackDie) {
  QQuickItem* scene = app.Instantiate(R"(
    Item {
      ParticleSystem { objectName: "Kept"; playOnStart: false; triggers: [gate] }
      ParticleSystem { objectName: "Killed"; playOnStart: false; triggers: [gate] }
      ParticleCollider { id: gate; x: 100; y: -20; width: 40; height: 40 }
    })");
  auto* kept = qobject_cast<ParticleSystem*>(Find::AtPath(scene, "Kept"));
  auto* killed = qobject_cast<ParticleSystem*>(Find::AtPath(scene, "Killed"));
  QStringList told;
  std::vector<Particle> entering;
  // The entering particles are asked for inside the handler, which gets no arguments; the call
  // fills the vector and returns their number.
  kept->TriggerEntered.Subscribe(Owner::App(), [&] { told << QString::number(kept->GetEnteringParticles(entering)); });
  killed->TriggerEntered.Subscribe(Owner::App(), [&] {
    told << "killed " + QString::number(killed->GetEnteringParticles(entering));
    // Writing back an empty list kills the two that entered. The other system writes nothing back
    // and keeps all of its particles.
    killed->SetEnteringParticles({});
  });
  // The gate covers x from 100 to 140 and y from -20 to 20, so the particles at y 0 and 5 meet it
  // and the one at 80 passes by. At 600 units a second they are at x = 120 after 0.2 s, still
  // inside, so a system that told of them in each step would be caught.
  for (ParticleSystem* system : {kept, killed}) {
    Place(*system, {0, 0}, {600, 0});
    Place(*system, {0, 5}, {600, 0});
    Place(*system, {0, 80}, {600, 0});
  }
  app.Advance(0.2);
  EXPECT_EQ(told.join(", "), "2, killed 2") << "each pair once, as it came in";
  EXPECT_EQ(kept->ParticleCount(), 3);
  EXPECT_EQ(killed->ParticleCount(), 1) << "only the one that missed the gate";
}

TEST_F(Particles, ParticlesDieOnACollidingItemAndBothSidesAreTold) {
  QQuickItem* scene = app.Instantiate(R"(
    Item {
      ParticleSystem { objectName: "Stream"; playOnStart: false; colliders: [wall, post] }
      Item { id: spot; x: 300; y: 0; width: 10; height: 10 }
      ParticleCollider { id: wall; objectName: "Wall"; width: 30; height: 200; follows: spot }
      ParticleCollider { id: post; x: 150; y: 90; width: 20; height: 20; round: true }
    })");
  auto* stream = qobject_cast<ParticleSystem*>(Find::AtPath(scene, "Stream"));
  auto* wall = qobject_cast<ParticleCollider*>(Find::AtPath(scene, "Wall"));

  // Both handlers write to this one list, so the comparison below also fixes that the system's own
  // event comes before the wall's.
  QStringList told;
  std::vector<ParticleCollisionEvent> events;
  stream->ParticlesCollided.Subscribe(Owner::App(), [&](ParticleCollider& collider) {
    told << QString("%1 on %2").arg(stream->GetCollisionEvents(collider, events)).arg(collider.InstanceId());
  });
  wall->ParticlesCollided.Subscribe(Owner::App(), [&](ParticleSystem& system) {
    told << QString("the wall heard %1").arg(system.GetCollisionEvents(*wall, events));
  });
  Place(*stream, {0, 0}, {900, 0});
  Place(*stream, {0, 10}, {900, 0});
  Place(*stream, {0, 109}, {900, 0});
  app.Step();
  // The position is that of the middle: 300 + 10/2 = 305 and 0 + 10/2 = 5. The wall, 200 high,
  // thus reaches from y = -95 to 105, and the particle at 109 passes below it.
  EXPECT_EQ(SceneObject::WorldPosition(wall), QPointF(305, 5)) << "it stands on what it follows";
  // Far enough for 450 units, well past the wall. The two that hit it started level and equally
  // fast, so they are told of together.
  app.Advance(0.5);
  EXPECT_EQ(told.join(", "), QString("2 on %1, the wall heard 2").arg(wall->InstanceId()))
      << "the third flew through the corner of the round post's square";
  EXPECT_EQ(stream->ParticleCount(), 1);
}

TEST_F(Particles, EachIsDrawnFromItsFrameInItsColour) {
  // Two frames, red and then blue, each a square.
  QTemporaryDir folder;
  QFile sheet(folder.filePath("sheet.svg"));
  ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
  sheet.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
    <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)");
  // Closing flushes the buffered text to disk, where the system then loads it by its address.
  sheet.close();
  ParticleSystem& system = Make(QString("playOnStart: false; maxSize: 40; frames: 2; randomStartFrame: false; "
                                        "colors: ['white', '#00ff00']; source: '%1'")
                                    .arg(QUrl::fromLocalFile(sheet.fileName()).toString()));
  // `frame` picks the square of the sheet and `colour` the entry of `colors`, both counted from 0.
  // The colour multiplies the picture: white leaves it as it is, while green times blue leaves no
  // channel lit.
  system.SetParticles(std::array{
      Particle{.position = {100, 100}, .size = 40, .remainingLifetime = 10},
      Particle{.position = {200, 100}, .size = 40, .remainingLifetime = 10, .frame = 1},
      Particle{.position = {300, 100}, .size = 40, .remainingLifetime = 10, .frame = 1, .colour = 1},
  });
  const QImage before = app.Screenshot();
  EXPECT_EQ(before.pixelColor(100, 100), QColor(Qt::red));
  EXPECT_EQ(before.pixelColor(200, 100), QColor(Qt::blue));
  EXPECT_EQ(before.pixelColor(300, 100), QColor(Qt::black)) << "blue in green";

  // At 60 frames a second one step moves each particle on by one frame: 0 becomes 1, and 1 wraps
  // round to 0 because there are two.
  system.SetFrameRate(60);
  system.Play();
  app.Step();
  const QImage after = app.Screenshot();
  EXPECT_EQ(after.pixelColor(100, 100), QColor(Qt::blue)) << "one frame on";
  EXPECT_EQ(after.pixelColor(200, 100), QColor(Qt::red)) << "and round again";
}

}  // namespace
