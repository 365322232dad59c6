/*
 * Checks the stream that pulls a system's particles to a home item, reports their arrival as
 * progress and then finishes. Make builds a scene with a main system and a trail, fills the main
 * one by hand and connects the recorders; Setup with the home then starts the flight, and stepping
 * the app moves it on. The tests compare the recorded progress, the finish times and the positions
 * of the living particles. Streams that cannot fly or are cut short still have to finish with a
 * progress of 1, so that whoever waits for them can go on.
 */
#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "game/rewards/ParticleAttractionAnimation.h"
#include "support/Driver.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// Particles at the origin of their system, and a home 300 pixels to the right of it.
class AStream : public testing::Test {
 protected:
  AStream() { app.Start(Driver::kEmptyScene); }

  ParticleAttractionAnimation& Make(const QString& settings, int particles, double lifetime = 100,
                                    const QString& system = "playOnStart: false") {
    // The home is 40 pixels square at 280 and -20, so its centre lies at 280 + 20 = 300 and -20 +
    // 20 = 0, level with the particles. The stream's settings go to %1 and those of its system to
    // %2.
    root = app.Instantiate(QString(R"(
      Item {
        Item { objectName: "Home"; x: 280; y: -20; width: 40; height: 40 }
        ParticleSystem {
          id: coins
          objectName: "Coins"
          maxParticles: 40
          %2
          ParticleAttractionAnimation { ownParticleSystem: coins; %1 }
        }
        ParticleSystem {
          id: trail
          objectName: "Trail"
          playOnStart: false
          maxParticles: 10
          ParticleAttractionAnimation { id: trailStream; ownParticleSystem: trail }
        }
      })")
                               .arg(settings, system));
    coins = qobject_cast<ParticleSystem*>(Find::AtPath(root, "Coins"));
    Fill(*coins, particles, lifetime);
    auto& stream = *Find::On<ParticleAttractionAnimation>(coins);
    // Connected before a test calls Setup, whose first report of 0 would otherwise be missed.
    Watch(stream, progress, finishedAt);
    return stream;
  }

  // Replaces the system's particles with count equal ones that have their full lifetime ahead. The
  // default of 100 seconds in Make outlasts the flights; a count of 0 leaves the system empty.
  static void Fill(ParticleSystem& system, int count, double lifetime) {
    system.SetParticles(
        std::vector(count, Particle{.size = 20, .startLifetime = lifetime, .remainingLifetime = lifetime}));
  }

  // The lists are captured by reference and must outlive the stream's signals. Finish times are
  // taken from the unscaled clock, so compare them with that clock only.
  static void Watch(ParticleAttractionAnimation& stream, QList<float>& progress, QList<double>& finishedAt) {
    QObject::connect(&stream, &ParticleAttractionAnimation::progressChanged, [&](float value) { progress << value; });
    QObject::connect(&stream, &ParticleAttractionAnimation::finished,
                     [&] { finishedAt << Time::Now(TimeBase::Unscaled); });
  }

  QQuickItem* Home() const { return Find::AtPath(root, "Home"); }
  // The buffer gets room for the largest number first, and is then cut to the count that
  // GetParticles returns.
  std::vector<Particle> Live() const {
    std::vector<Particle> live(coins->MaxParticles());
    live.resize(coins->GetParticles(live));
    return live;
  }

  // Before the app, which tells the streams' last words as it shuts down.
  QList<float> progress;
  QList<double> finishedAt;
  Driver app;
  QQuickItem* root = nullptr;
  QPointer<ParticleSystem> coins;
};

TEST_F(AStream, TwentyCoinsArriveOneByOneAndTheProgressCountsThemHome) {
  ParticleAttractionAnimation& stream = Make(
      "timeBeforeParticleAttraction: 0.1; durationOfAttraction: 0.5; delay: 0.05; useUnscaledTime: true; "
      "textureSheetAnimationFps: 30",
      20);
  const double start = Time::Now(TimeBase::Unscaled);
  stream.Setup(Home());
  EXPECT_THAT(progress, ElementsAre(0));
  EXPECT_TRUE(coins->UsesUnscaledTime());

  QList<double> arrivals;
  // Connected after Setup and skipping 0, this sees just the arrivals and the closing 1. Entries 0
  // to 19 are therefore the twenty coins, and the nineteen gaps of 0.05 between them make 0.95
  // seconds.
  QObject::connect(&stream, &ParticleAttractionAnimation::progressChanged, [&](float value) {
    if (value > 0) arrivals << Time::Now(TimeBase::Unscaled);
  });
  ASSERT_TRUE(app.WaitUntil([&] { return stream.Finished(); }, 5));
  QList<float> expected{0, 0};
  for (int home = 1; home <= 20; ++home) expected << home / 20.0F;
  expected << 1;
  EXPECT_THAT(progress, Pointwise(FloatNear(1e-5F), expected))
      << "0 at the set-up and as the pull begins, a twentieth for each coin home, and 1 again at the end";
  EXPECT_EQ(finishedAt.size(), 1);
  EXPECT_NEAR(arrivals[19] - arrivals[0], 0.95, 0.02) << "the last leaves 19 gaps after the first";
  // The run takes about 0.1 + 0.95 + 0.5 = 1.55 seconds, which leaves a rate near 28.45.
  EXPECT_NEAR(coins->FrameRate(), 30 - (finishedAt[0] - start), 0.05) << "the spin slows by a frame a second";
}

// Measures one coin halfway along each curve and checks that it is gone at the end. The row for
// SetConstant has no curve, because its coin has already arrived and died when the others are
// measured.
TEST_F(AStream, ACoinFollowsItsCurveAndDiesAtTheEnd) {
  struct Case {
    const char* what;
    const char* settings;
    bool constant;
    /// The way gone at a time.
    std::function<double(double)> ease;
  };
  for (const Case& test : {
           Case{"straight", "ease: Easing.Linear", false, [](double t) { return t; }},
           Case{"speeding up", "ease: Easing.InQuad", false, [](double t) { return t * t; }},
           Case{"there at once", "", true, {}},
       }) {
    ParticleAttractionAnimation& stream = Make(QString("durationOfAttraction: 1; delay: 0; %1").arg(test.settings), 1);
    if (test.constant) stream.SetConstant();
    stream.Setup(Home());
    // Released in the first frame, which the second measures from.
    app.Step(2);
    app.StepBy(0.5);
    const std::vector<Particle> live = Live();
    if (test.constant) {
      EXPECT_TRUE(live.empty()) << test.what;
    } else {
      ASSERT_EQ(live.size(), 1U) << test.what;
      // The half second and the frame after it make 0.517 of the way in time: the straight coin is
      // at 300 * 0.517 = 155 pixels, the one speeding up at 300 * 0.267 = 80.
      EXPECT_NEAR(live[0].position.x(), 300 * test.ease(0.5 + 1.0 / 60), 0.5) << test.what;
      EXPECT_NEAR(live[0].position.y(), 0, 0.5) << test.what;
    }
    app.Advance(0.6);
    EXPECT_TRUE(stream.Finished()) << test.what;
    // The next round builds a new scene with the same names, so the old one goes first and gets a
    // frame to do so.
    SceneObject::Destroy(root);
    app.Step();
  }
}

TEST_F(AStream, AStreamThatCannotFlyFinishesAndSaysWhy) {
  struct Case {
    const char* what;
    int particles;
    double lifetime;
    const char* system;
    const char* error;
  };
  // Three failures: the system is hidden at Setup, it has no particles at Setup, or its particles
  // live 0.05 seconds while the pull begins after 0.2.
  for (const Case& test : {
           Case{"hidden", 5, 100, "playOnStart: false; visible: false",
                "Coins not active in hierarchy, when it should be. You broke it!"},
           Case{"no coins", 0, 100, "duration: 5", "starting particle count is 0 on Coins"},
           Case{"gone in the wait", 5, 0.05, "playOnStart: false",
                "particle system died before we could start animation on Coins"},
       }) {
    progress.clear();
    finishedAt.clear();
    app.ClearConsole();
    ParticleAttractionAnimation& stream =
        Make("timeBeforeParticleAttraction: 0.2", test.particles, test.lifetime, test.system);
    // A missing home is the caller's error and throws, without using the stream up: the proper
    // Setup after it brings the single finish counted below.
    EXPECT_THROW(stream.Setup(nullptr), ArgumentNullError);
    stream.Setup(Home());
    app.Advance(0.5);
    EXPECT_EQ(finishedAt.size(), 1) << test.what;
    EXPECT_EQ(progress.last(), 1) << test.what;
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error), ElementsAre(test.error)) << test.what;
    SceneObject::Destroy(root);
    app.Step();
  }
}

TEST_F(AStream, AHomeThatGoesMidFlightEndsTheStream) {
  ParticleAttractionAnimation& stream = Make("durationOfAttraction: 1; delay: 0.1", 10);
  stream.Setup(Home());
  // The first coin is about halfway by now and the last has not left, so nothing has reached the
  // home that is about to go.
  app.Advance(0.5);
  SceneObject::Destroy(Home());
  app.Step(2);
  EXPECT_EQ(finishedAt.size(), 1);
  EXPECT_EQ(progress.last(), 1);
}

TEST_F(AStream, NothingIsReleasedWhileTheSystemIsPaused) {
  ParticleAttractionAnimation& stream = Make("durationOfAttraction: 0.2; delay: 0.05", 4);
  coins->Pause();
  stream.Setup(Home());
  // Unpaused, four coins would be home after about 3 * 0.05 + 0.2 = 0.35 seconds. Here one second
  // brings no progress beyond the set-up's 0, and the last coin has not moved.
  app.Advance(1);
  EXPECT_THAT(progress, ElementsAre(0));
  EXPECT_EQ(Live().at(3).position, QPointF());
  coins->Play();
  app.Advance(1);
  EXPECT_EQ(finishedAt.size(), 1);
}

TEST_F(AStream, APauseOfTheAppDoesNotMakeTheCoinsJump) {
  ParticleAttractionAnimation& stream = Make("durationOfAttraction: 1; delay: 0; useUnscaledTime: true", 1);
  stream.Setup(Home());
  app.Advance(0.3);
  const double before = Live().at(0).position.x();
  Application::SetPaused(true);
  // Five seconds are more than the whole flight, so counting them would carry the coin home at
  // once. The second frame back moves it by the usual 300 / 60 = 5 pixels.
  app.StepBy(5);
  Application::SetPaused(false);
  app.Step();
  EXPECT_NEAR(Live().at(0).position.x(), before, 1) << "the first frame back counts no time";
  app.Step();
  EXPECT_NEAR(Live().at(0).position.x(), before + 300.0 / 60, 1);
}

// The leader's twenty coins leave 0.05 seconds apart and the trail's ten 0.1 apart, so the last
// ones leave after about 0.95 and 0.9 seconds and both streams end close together.
TEST_F(AStream, ASubStreamTimedByItsLeaderEndsWithIt) {
  ParticleAttractionAnimation& leader = Make(
      "durationOfAttraction: 0.4; delay: 0.05; timeBeforeParticleAttraction: 0.1; copyLengthToSubAnimations: true; "
      "subAnimations: [trailStream]",
      20);
  auto* trailSystem = qobject_cast<ParticleSystem*>(Find::AtPath(root, "Trail"));
  // The trail's particles have to be there before the leader's Setup, which starts the trail as
  // well; the test never sets the trail up itself.
  Fill(*trailSystem, 10, 100);
  QList<float> trailProgress;
  QList<double> trailFinishedAt;
  Watch(*Find::On<ParticleAttractionAnimation>(trailSystem), trailProgress, trailFinishedAt);
  leader.Setup(Home());
  ASSERT_TRUE(app.WaitUntil([&] { return leader.Finished(); }, 5));
  ASSERT_EQ(trailFinishedAt.size(), 1);
  EXPECT_LE(trailFinishedAt[0], finishedAt[0]) << "the leader waits for its trail";
  EXPECT_NEAR(trailFinishedAt[0], finishedAt[0], 0.1) << "half as many, twice as far apart";
}

}  // namespace
