/*
 * Drives material property tweens on pictures and on a renderer, and checks which material they
 * write to, when they signal and what they leave behind. Most tests call Make, which builds two
 * stars on one shared material, attaches the effects to the first and records their signals in
 * heard. Time then passes only through the driver, so colours, glow values and the order of
 * signals can be compared at chosen moments. The second star and the shared material serve as
 * controls that must not change.
 */
#include "engine/motion/Tweens.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/materials/ColorTweenForImage.h"
#include "ui/materials/ColorTweenForRenderer.h"
#include "ui/materials/FloatTweenForImage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two stars that share a white material, the first with the effects that a test gives it.
class MaterialEffects : public testing::Test {
 protected:
  MaterialEffects() { app.Start(Driver::kEmptyScene); }

  // The QML given here is placed inside the first star, where the id star can be used as the
  // target. The scene starts out invisible so that the signals can be connected before any effect
  // switches on.
  void Make(const QString& effects) {
    root = app.Instantiate(QString(R"(
      Rectangle {
        width: 540; height: 300; color: "#14795a"; visible: false
        Material { id: shared; objectName: "Shared"; uniforms: ({ _Color: "white", _Glow: 0.0 }) }
        ShadedArt { id: star; objectName: "Star"; name: "icons/star"; x: 100; y: 80; width: 140; height: 140; material: shared; %1 }
        ShadedArt { objectName: "Other"; name: "icons/star"; x: 300; y: 80; width: 140; height: 140; material: shared }
      })")
                               .arg(effects));
    shared = qobject_cast<Material*>(root->findChild<QObject*>("Shared"));
    for (MaterialPropertyTween* effect : Find::AllOn<MaterialPropertyTween>({Image("Star")})) {
      // The description is copied into each handler as the effect's name in heard, so a test that
      // compares signals has to give its effects distinct descriptions.
      const QString name = effect->description;
      QObject::connect(effect, &MaterialPropertyTween::effectStarted, [this, name] { heard << name + " started"; });
      QObject::connect(effect, &MaterialPropertyTween::effectStartedAfterInitialDelay,
                       [this, name] { heard << name + " playing"; });
      QObject::connect(effect, &MaterialPropertyTween::effectEnded, [this, name] { heard << name + " ended"; });
      QObject::connect(effect, &MaterialPropertyTween::effectAboutToLoop, [this, name] { heard << name + " loops"; });
    }
    // Shown only now, so that the effects switch on while they are heard.
    SceneObject::SetActive(root, true);
  }
  MaterialImage* Image(const char* name) const { return qobject_cast<MaterialImage*>(Find::AtPath(root, name)); }
  template <class T = MaterialPropertyTween>
  T* Effect(int index = 0) const {
    // Effects are numbered in the order of their declaration, and destroying one shifts those
    // after it. An index out of range gives a null pointer.
    return Find::AllOn<T>({Image("Star")}).value(index);
  }
  static QColor ColorOf(const Material* material) { return material->GetColor(Material::PropertyToId("_Color")); }
  QColor StarColor() const { return ColorOf(Image("Star")->GetMaterial()); }

  Driver app;
  QQuickItem* root = nullptr;
  Material* shared = nullptr;
  // Signals of all effects go into this one list in the order they arrive, so it also shows how
  // effects are ordered against each other.
  QStringList heard;
};

TEST_F(MaterialEffects, TwoEffectsOnAPictureShareOneCopyWhichTheFirstMadeAndTakesAwayAgain) {
  Make(R"(
    ColorTweenForImage { description: "tint"; target: star; propertyName: "_Color"; toValue: "red"; effectDuration: 1 }
    FloatTweenForImage { description: "glow"; target: star; propertyName: "_Glow"; toValue: 1; effectDuration: 1 })");
  Material* copy = Image("Star")->GetMaterial();
  EXPECT_NE(copy, shared);
  EXPECT_EQ(Effect(0)->RenderMaterial(), copy);
  EXPECT_EQ(Effect(1)->RenderMaterial(), copy) << "one copy for both";
  EXPECT_EQ(Image("Other")->GetMaterial(), shared);

  // Halfway from white to red, green has dropped from 1 to 0.5, while the glow has risen from 0 to
  // 0.5 on the same copy.
  app.Advance(0.5);
  EXPECT_NEAR(StarColor().greenF(), 0.5, 0.05);
  EXPECT_NEAR(copy->GetFloat(Material::PropertyToId("_Glow")), 0.5, 0.05);
  EXPECT_EQ(ColorOf(shared), QColor(Qt::white)) << "the shared material is left alone";

  // The second effect goes first because it did not make the copy: the picture must keep the copy
  // and the tint must go on running on it.
  SceneObject::Destroy(Effect(1));
  app.Step();
  EXPECT_EQ(Image("Star")->GetMaterial(), copy) << "only its maker takes the copy away";
  EXPECT_TRUE(Tweens::IsTweening(copy));

  SceneObject::Destroy(Effect(0));
  app.Step();
  EXPECT_EQ(Image("Star")->GetMaterial(), shared);
  EXPECT_FALSE(Tweens::IsTweening(copy));
  // Both effects were destroyed before their one-second cycle was over, and neither reports an
  // end.
  EXPECT_THAT(heard, ElementsAre("tint started", "glow started"));
}

TEST_F(MaterialEffects, OneCycleEndsOnceAndEndlessCyclesOnlyLoop) {
  Make(R"(
    ColorTweenForImage {
      description: "once"; target: star; propertyName: "_Color"; toValue: "blue"; effectDuration: 0.5; endDelay: 0.25
      loopCount: 0
    }
    FloatTweenForImage {
      description: "ever"; target: star; propertyName: "_Glow"; toValue: 1; effectDuration: 0.5; endDelay: 0.25
    })");
  // One cycle lasts 0.5 + 0.25 = 0.75 seconds. At 0.7 the colour has arrived, but the end delay is
  // still running, so no end has been reported.
  app.Advance(0.7);
  EXPECT_THAT(heard, ElementsAre("once started", "ever started"));
  EXPECT_EQ(StarColor(), QColor(Qt::blue));
  // The clock now stands at 2.3 seconds. The endless effect has looped at 0.75, 1.5 and 2.25,
  // while the one with loopCount 0 ended at 0.75 and is not heard again.
  app.Advance(1.6);
  EXPECT_THAT(heard,
              ElementsAre("once started", "ever started", "once ended", "ever loops", "ever loops", "ever loops"));
}

TEST_F(MaterialEffects, SwitchedOffItPutsBackTheFirstValueOrKeepsWhereItStood) {
  Make(R"(
    ColorTweenForImage { description: "back"; target: star; propertyName: "_Color"; toValue: "black"; effectDuration: 1 }
    FloatTweenForImage {
      description: "kept"; target: star; propertyName: "_Glow"; toValue: 1; effectDuration: 1
      restoreInitialValueWhenTurnedOff: false
    })");
  app.Advance(0.5);
  Effect(0)->SetEnabled(false);
  Effect(1)->SetEnabled(false);
  EXPECT_EQ(StarColor(), QColor(Qt::white));
  // The shared material has a glow of 0, so reading 0.5 also shows that the star still wears the
  // copy while both effects are off.
  EXPECT_NEAR(Image("Star")->GetMaterial()->GetFloat(Material::PropertyToId("_Glow")), 0.5, 0.05);
  app.Advance(1);
  EXPECT_EQ(StarColor(), QColor(Qt::white)) << "a switched-off effect stays at rest";
}

TEST_F(MaterialEffects, SwitchedOnAgainItRestartsAtOnceOrAfterItsDelay) {
  Make(R"(
    ColorTweenForImage { description: "now"; target: star; propertyName: "_Color"; toValue: "black"; loopCount: 0 }
    FloatTweenForImage {
      description: "later"; target: star; propertyName: "_Glow"; toValue: 1; initialDelay: 0.5; loopCount: 0
    })");
  // An effect reports its start as soon as it is switched on, even if an initial delay follows.
  // Playing is reported once that delay is over, so the effect without a delay does not report it
  // on this first run.
  EXPECT_THAT(heard, ElementsAre("now started", "later started"));
  app.Advance(2);
  EXPECT_THAT(heard, ElementsAre("now started", "later started", "later playing", "now ended", "later ended"));

  heard.clear();
  Effect(0)->SetEnabled(false);
  Effect(1)->SetEnabled(false);
  // Play switches a disabled effect back on. On such a restart the effect without a delay reports
  // playing at once and the other after its 0.5 seconds; started is not reported a second time.
  Effect(0)->Play();
  Effect(1)->Play();
  EXPECT_THAT(heard, ElementsAre("now playing"));
  app.Advance(0.4);
  EXPECT_THAT(heard, ElementsAre("now playing"));
  // That makes 0.4 + 0.2 = 0.6 seconds since Play, just past the delay of 0.5.
  app.Advance(0.2);
  EXPECT_THAT(heard, ElementsAre("now playing", "later playing"));
  app.Advance(1.5);
  EXPECT_THAT(heard, ElementsAre("now playing", "later playing", "now ended", "later ended"));
  EXPECT_EQ(StarColor(), QColor(Qt::black));
}

TEST_F(MaterialEffects, ADelayedStartHappensOnceAndNotAtAllOnceSwitchedOff) {
  Make(R"(
    FloatTweenForImage {
      description: "glow"; target: star; propertyName: "_Glow"; toValue: 1; initialDelay: 1; effectDuration: 0.5
      loopCount: 0
    })");
  MaterialPropertyTween* glow = Effect();
  // Each round gives up a delay of one second after 0.3 seconds and begins a new one. Were an
  // abandoned delay still counting, playing would be heard more than once below.
  for (int twice = 0; twice < 2; ++twice) {
    app.Advance(0.3);
    glow->SetEnabled(false);
    glow->Play();
  }
  app.Advance(3);
  EXPECT_THAT(heard, ElementsAre("glow started", "glow playing", "glow ended"));

  heard.clear();
  glow->SetEnabled(false);
  glow->Play();
  // Half of the delay has passed when the effect is switched off, so its start is still pending
  // and has to be cancelled.
  app.Advance(0.5);
  glow->SetEnabled(false);
  app.Advance(3);
  EXPECT_THAT(heard, IsEmpty()) << "switched off, it does not start after all";
  EXPECT_EQ(Image("Star")->GetMaterial()->GetFloat(Material::PropertyToId("_Glow")), 0);
}

TEST_F(MaterialEffects, AFromValueIsSetWhenTheSequenceIsMadeAndEasedAway) {
  Make(R"(
    ColorTweenForImage {
      description: "tint"; target: star; propertyName: "_Color"; setFromValue: true; fromValue: "red"; toValue: "blue"
    })");
  // No time has passed since Make, so the jump to the from value does not wait for the first frame
  // of the tween.
  EXPECT_EQ(StarColor(), QColor(Qt::red));
  app.Advance(0.5);
  EXPECT_NEAR(StarColor().redF(), 0.5, 0.05);
  EXPECT_NEAR(StarColor().blueF(), 0.5, 0.05);
  Effect()->SetEnabled(false);
  EXPECT_EQ(StarColor(), QColor(Qt::white)) << "back to the value read before the jump";
}

TEST_F(MaterialEffects, WithoutAPropertyNameItSaysSoAndStaysOff) {
  Make(R"(ColorTweenForImage { description: "lost"; target: star; toValue: "red" })");
  EXPECT_FALSE(Effect()->IsEnabled());
  // The effect gives up before it makes a copy, so the star is still on the shared material.
  EXPECT_EQ(Image("Star")->GetMaterial(), shared);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("SimplePropertyEase: propertyName is not set")));
}

TEST_F(MaterialEffects, ARendererFadesWhenItsEffectIsPlayed) {
  // This test builds its own scene and not the one from Make, so shared stays null and the helpers
  // that look up the stars cannot be used.
  root = app.Instantiate(R"(
    Item {
      SortingRenderer {
        id: bolt; objectName: "Bolt"; material: Material { uniforms: ({ _Color: "white" }) }
        ColorTweenForRenderer {
          enabled: false; target: bolt; propertyName: "_Color"; toValue: "transparent"; effectDuration: 0.5; loopCount: 0
        }
      }
    })");
  auto* bolt = qobject_cast<SortingRenderer*>(Find::AtPath(root, "Bolt"));
  // Taken before the effect runs, because afterwards the renderer returns a different material,
  // and this one must still be white.
  Material* original = bolt->GetMaterial();
  // A second passes first to show that an effect declared with enabled: false does not start by
  // itself.
  app.Advance(1);
  EXPECT_EQ(ColorOf(original), QColor(Qt::white));
  Find::On<ColorTweenForRenderer>(bolt)->Play();
  app.Advance(1);
  EXPECT_EQ(ColorOf(bolt->GetMaterial()).alpha(), 0);
  EXPECT_EQ(ColorOf(original), QColor(Qt::white));
}

TEST_F(MaterialEffects, AGlowingTintLooksLikeOne) {
  Make(R"(
    ColorTweenForImage { target: star; propertyName: "_Color"; toValue: "#e0ffc63f"; effectDuration: 1; loopCount: 0 }
    FloatTweenForImage { target: star; propertyName: "_Glow"; toValue: 0.3; effectDuration: 1; loopCount: 0 })");
  // The cycles last one second and do not repeat, so the picture is taken with both values at rest
  // at their ends.
  app.Advance(1.2);
  const QImage screen = app.Screenshot("material-glow");
  // The points are the centres of the two stars, 100 + 140 / 2 = 170 and 300 + 140 / 2 = 370
  // across and 80 + 140 / 2 = 150 down, so like is compared with like.
  EXPECT_NE(screen.pixelColor(170, 150), screen.pixelColor(370, 150)) << "the two stars differ";
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), IsEmpty());
}

}  // namespace
