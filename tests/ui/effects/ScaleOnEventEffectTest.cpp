/*
 * Hits a swelling counter and checks its scale, its companion's scale, the signals and the impact
 * sounds. Make builds the counter with the settings under test and routes the effect's signals
 * into two fields of the fixture, where they gather across trees. Growth is checked straight after
 * the hits, while shrinking and the sound delay need simulated time. Drawn widths are compared
 * next to the reported scale, so that a scale that was computed but not applied would be noticed.
 */
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "ui/effects/ScaleOnEventEffect.h"

namespace {

/// A counter that swells, with a glow that swells along from half its size.
class ASwellingCounter : public testing::Test {
 protected:
  ASwellingCounter() { app.Start(Driver::kEmptyScene); }

  ScaleOnEventEffect& Make(const QString& settings, const QString& extra = {}) {
    // Both texts are filled in by one arg call, so a percent sign inside the settings is not taken
    // for the second placeholder.
    root = app.Instantiate(QString(R"(
      Item {
        %2
        Item {
          id: counter
          objectName: "Counter"
          width: 80
          height: 40
          ScaleOnEventEffect {
            %1
            additionalTargets: [AdditionalScaleTarget { target: glow; baseScale: Qt.vector3d(0.5, 0.5, 1) }]
          }
        }
        Item { id: glow; objectName: "Glow"; width: 100; height: 100 }
      })")
                               .arg(settings, extra));
    auto& effect = *Find::InChildren<ScaleOnEventEffect>(root);
    QObject::connect(&effect, &ScaleOnEventEffect::hit, [this] { ++hits; });
    QObject::connect(&effect, &ScaleOnEventEffect::scaleStateChanged, [this](bool isScaled) { changes << isScaled; });
    return effect;
  }

  /// The width on screen, which the swell multiplies.
  double DrawnWidth(const QString& name) const {
    // Maps the item's rectangle to the scene, so scales on the item and on its ancestors are all
    // included. The item's own width stays unscaled.
    const QQuickItem* item = Find::AtPath(root, name);
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width();
  }

  // Before the app, which outlives what the effect tells them as it shuts down.
  int hits = 0;
  QList<bool> changes;
  Driver app;
  QQuickItem* root = nullptr;
};

TEST_F(ASwellingCounter, HitsSwellItUpToItsLargestScaleAndTheCompanionFollows) {
  ScaleOnEventEffect& effect = Make("maxScaleFactor: 1.5; scaleFactorOnHit: 0.1");
  // No frame passes between the hits, and each still adds its 0.1.
  for (int i = 0; i < 3; ++i) effect.Hit();
  EXPECT_FLOAT_EQ(effect.LocalScale().x(), 1.3F);
  EXPECT_NEAR(DrawnWidth("Counter"), 80 * 1.3, 1e-3);
  EXPECT_NEAR(DrawnWidth("Glow"), 100 * 0.65, 1e-3) << "three fifths of the way from half its size to three quarters";
  // Thirteen hits would reach 2.3, but the scale stops at 1.5. The glow stops along with it, at
  // half its size times 1.5, which is 75.
  for (int i = 0; i < 10; ++i) effect.Hit();
  EXPECT_FLOAT_EQ(effect.LocalScale().y(), 1.5F);
  EXPECT_NEAR(DrawnWidth("Glow"), 75, 1e-3);
  EXPECT_EQ(hits, 13);
  // Hits are signalled even at the limit, whereas the scaled state is signalled only as it flips,
  // here once.
  EXPECT_EQ(changes, QList<bool>{true});
}

TEST_F(ASwellingCounter, HitsThatChangeNothing) {
  struct Case {
    const char* what;
    const char* settings;
    bool hidden;
    int heardHits;
    float scale;
  };
  // The limit lets one of 20 hits through, which grows the counter by the default 0.05. A hidden
  // counter ignores hits altogether. With no room to grow the hits are still heard, but the scale
  // stays at 1.
  for (const Case& test : {
           Case{"one hit a frame", "limitOneHitPerFrame: true", false, 1, 1.05F},
           Case{"a hidden counter", "", true, 0, 1},
           Case{"no room to grow", "maxScaleFactor: 1", false, 20, 1},
       }) {
    // The count lives in the fixture and would otherwise carry over from the round before.
    hits = 0;
    ScaleOnEventEffect& effect = Make(test.settings);
    if (test.hidden) SceneObject::SetActive(Find::AtPath(root, "Counter"), false);
    for (int i = 0; i < 20; ++i) effect.Hit();
    EXPECT_EQ(hits, test.heardHits) << test.what;
    EXPECT_FLOAT_EQ(effect.LocalScale().x(), test.scale) << test.what;
    if (!test.hidden) EXPECT_NEAR(DrawnWidth("Glow"), test.scale > 1 ? 50 + 50 * 0.05 : 50, 1e-3) << test.what;
    SceneObject::Destroy(root);
    app.Step();
  }
}

TEST_F(ASwellingCounter, ItShrinksOnlyAfterAQuietMomentAndStopsAtItsRest) {
  ScaleOnEventEffect& effect = Make("scaleFactorOnHit: 0.2; decayDelay: 0.25; scaleDecayPerSecond: 1");
  effect.Hit();
  app.StepBy(0.2);
  EXPECT_FLOAT_EQ(effect.LocalScale().x(), 1.2F) << "still within the quiet moment";
  app.StepBy(0.1);
  // The quiet time is now 0.3 s, past the delay of 0.25 s. The whole 0.1 s frame counts towards
  // shrinking, not just the 0.05 s beyond the delay, which would have left 1.15.
  EXPECT_NEAR(effect.LocalScale().x(), 1.1, 1e-5);
  EXPECT_TRUE(effect.IsScaled());
  // A full second could take away 1.0 where only 0.1 is left, so the shrinking has to stop at rest
  // and not run below it.
  app.Advance(1);
  EXPECT_EQ(effect.LocalScale(), QVector3D(1, 1, 1));
  EXPECT_FALSE(effect.IsScaled());
  EXPECT_EQ(changes, (QList<bool>{true, false}));
}

TEST_F(ASwellingCounter, ImpactSoundsNeedAPlayerAndKeepTheirDistance) {
  // Both entries are the same clip, so the expected names hold whichever one is picked.
  ScaleOnEventEffect& effect = Make(
      "impactSounds: ['qrc:/sounds/tick.wav', 'qrc:/sounds/tick.wav']; minSoundDelay: 0.5", "SoundEffectsPlayer {}");
  // Past the first delay, which counts from the start of the run.
  app.Advance(1);
  effect.Hit();
  app.StepBy(0.3);
  effect.Hit();
  app.StepBy(0.3);
  // This hit comes 0.6 s after the first and 0.3 s after the second. It sounds, so the silent
  // second hit did not restart the 0.5 s wait.
  effect.Hit();
  EXPECT_EQ(app.Speaker().heard, (QStringList{"tick", "tick"}));

  SceneObject::Destroy(root);
  app.Step();
  // The player went with the first tree, so this hit has nothing to play through and the count
  // stays at 2.
  Make("impactSounds: ['qrc:/sounds/tick.wav']").Hit();
  EXPECT_EQ(app.Speaker().heard.size(), 2) << "no player, no sound";
}

TEST_F(ASwellingCounter, SwitchingItOffPutsItAtRest) {
  ScaleOnEventEffect& effect = Make("");
  effect.Hit();
  // Takes effect without a step: the scale returns to 1 at once, and the glow to its base scale,
  // half of 100.
  effect.SetEnabled(false);
  EXPECT_EQ(effect.LocalScale(), QVector3D(1, 1, 1));
  EXPECT_NEAR(DrawnWidth("Glow"), 50, 1e-3);
  EXPECT_FALSE(effect.IsScaled());
}

}  // namespace
