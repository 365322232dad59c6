/*
 * Compares the vertices of a waved text with the places its layout gave them. TextAnimateCurve
 * moves the vertices in the label's mesh while the character information keeps the laid-out
 * corners, so the difference between the two is the wave. Lift, Tilt and IsAsLaidOut measure that
 * difference, and the tests use them after some frames with different curves, time scales, text
 * changes and switches. Make has to run first, since it sets the label that the helpers read.
 */
#include <QFont>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "support/Driver.h"
#include "ui/widgets/TextAnimateCurve.h"

namespace {

class WavingText : public testing::Test {
 protected:
  WavingText() { app.Start(Driver::kEmptyScene); }

  /// A label "Wave" with a wave set by `settings`, and another text beside it.
  TextAnimateCurve& Make(const QString& settings) {
    root = app.Instantiate(QString(R"(
      Item {
        width: 540; height: 300
        TextMesh { id: label; objectName: "Label"; x: 40; y: 120; text: "Wave"; font.pixelSize: 48; color: "white" }
        TextMesh { objectName: "Other"; y: 20; text: "Still" }
        TextAnimateCurve { label: label; %1 }
      })")
                               .arg(settings));
    label = qobject_cast<TextMesh*>(Find::AtPath(root, "Label"));
    return *Find::InChildren<TextAnimateCurve>(root);
  }

  const TextMesh::CharacterInfo& Character(int index) const { return label->GetTextInfo().characterInfo.at(index); }
  // The corners run from the bottom left, 0, by the top left, 1, to the top right, 2. vertexIndex
  // is where the character's own vertices begin in the mesh.
  QVector3D Vertex(int character, int corner) const {
    return label->GetTextInfo().meshInfo[0].vertices.at(Character(character).vertexIndex + corner);
  }
  /// How far the character's top-left corner has moved up from where the layout has it.
  double Lift(int character) const { return Vertex(character, 1).y() - Character(character).topLeft.y(); }
  /// The slope of its top edge, in degrees, anticlockwise.
  double Tilt(int character) const {
    const QVector3D edge = Vertex(character, 2) - Vertex(character, 1);
    return std::atan2(edge.y(), edge.x()) * 180 / std::numbers::pi;
  }
  bool IsAsLaidOut() const {
    const TextMesh::TextInfo& info = label->GetTextInfo();
    // The comparison is exact on purpose: vertices nobody has touched equal the layout to the last
    // bit. Characters that are not visible are passed over, so a text of none but these counts as
    // laid out.
    return std::ranges::all_of(info.characterInfo, [&](const auto& character) {
      if (!character.isVisible) return true;
      const QVector3D topLeft = info.meshInfo[0].vertices.at(character.vertexIndex + 1);
      return QPointF(topLeft.x(), topLeft.y()) == character.topLeft;
    });
  }

  Driver app;
  QQuickItem* root = nullptr;
  TextMesh* label = nullptr;
};

TEST_F(WavingText, EachCharacterIsLiftedAndTiltedByTheCurveAtItsPlace) {
  // Rises evenly from 0 at the left edge to 60 at the right, so the slope, and with it the
  // undampened tilt, is the same all along the text.
  const QString ramp = "curve: [Qt.point(0, 0), Qt.point(1, 1)]; amplitudeMultiplier: 60";
  struct Case {
    QString settings;
    /// Of the tilt with no dampening.
    double tiltShare;
  };
  // The two level curves have no slope and so no tilt, whatever their height. For the ramp, a
  // smooth factor of 0 or a dampening of 1 takes the tilt away entirely and a dampening of 0.5
  // halves it, while the lift stays the same in all four.
  for (const Case& c : {
           Case{"curve: [Qt.point(0, 0), Qt.point(1, 0)]", 0},
           Case{"curve: [Qt.point(0, 1), Qt.point(1, 1)]; amplitudeMultiplier: 10", 0},
           Case{ramp, 1},
           Case{ramp + "; rotationSmoothFactor: 0", 0},
           Case{ramp + "; rotationDampeningFactor: 1", 0},
           Case{ramp + "; rotationDampeningFactor: 0.5", 0.5},
       }) {
    // A speed of 0 keeps the phase still, so the curve is read at the character's place alone.
    const TextAnimateCurve& wave = Make(c.settings + "; speed: 0");
    app.Step();
    const QRectF bounds = label->Bounds();
    for (int i = 0; i < 4; ++i) {
      const double centre = (Character(i).topLeft.x() + Character(i).bottomRight.x()) / 2;
      // The place runs from 0 at the left edge of the text to 1 at the right. On the ramp, a
      // character centred at a quarter of the width is lifted by 0.25 * 60 = 15.
      const double expected = wave.curve.Evaluate((centre - bounds.left()) / bounds.width()) * wave.amplitudeMultiplier;
      // Turned about its centre, a corner also moves up or down a little, which the centre does not.
      const QVector3D middle = (Vertex(i, 0) + Vertex(i, 2)) / 2;
      const double centreY = (Character(i).topLeft.y() + Character(i).bottomRight.y()) / 2;
      EXPECT_NEAR(middle.y() - centreY, expected, 1e-3) << c.settings.toStdString() << " at " << i;
      // The angle of a line that climbs by the full amplitude over the width of the text: with a
      // width of 120 the ramp would give atan(60 / 120), about 26.6 degrees.
      const double fullTilt = std::atan(wave.amplitudeMultiplier / bounds.width()) * 180 / std::numbers::pi;
      // The last character's right sample lies at the phase's end, where it wraps to the curve's start.
      if (i < 3) EXPECT_NEAR(Tilt(i), c.tiltShare * fullTilt, 1e-2) << c.settings.toStdString() << " at " << i;
    }
    // One scene per case: this one goes before the next is built. root and label must not be used
    // again until Make has set them anew.
    SceneObject::Destroy(root);
    app.Step();
  }
}

TEST_F(WavingText, ALevelCurveOfOneLiftsEveryCharacterByTheAmplitude) {
  // A curve of a single point has the same value everywhere, so the phase, which does move here,
  // makes no difference.
  Make("curve: [Qt.point(0, 1)]; amplitudeMultiplier: 10");
  app.Step(3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Lift(i), 10, 1e-4) << i;
    EXPECT_NEAR(Tilt(i), 0, 1e-4) << i;
  }
  app.Screenshot("text-animate-curve-level");
}

TEST_F(WavingText, ThePhaseMovesWithTimeAndWrapsAround) {
  // At half speed the phase comes round every 2 seconds.
  Make("curve: [Qt.point(0, 0), Qt.point(0.5, 40), Qt.point(1, 0)]; speed: 0.5");
  app.Step(10);
  const double start = Lift(0);
  // Half a round moves the first character to another part of the curve; the second half has to
  // bring it back to where it was.
  app.Advance(1);
  EXPECT_GT(std::abs(Lift(0) - start), 1);
  app.Advance(1);
  EXPECT_NEAR(Lift(0), start, 0.05);

  // Game time stands still at a time scale of 0, unless the wave keeps time of its own.
  for (const bool unscaled : {false, true}) {
    Make(QString("curve: [Qt.point(0, 0), Qt.point(0.5, 40), Qt.point(1, 0)]; useUnscaledTime: %1")
             .arg(unscaled ? "true" : "false"));
    app.Step(10);
    // The phase moved on in the last frame is still drawn in the next.
    Time::SetScale(0);
    app.Step();
    const double before = Lift(0);
    // Twenty frames without game time: the wave on the game clock must stand still, the one on
    // unscaled time must have moved by more than 1. The comparison with the flag covers both.
    app.Step(20);
    EXPECT_EQ(std::abs(Lift(0) - before) > 1, unscaled) << unscaled;
    // The scale is shared by the whole app, so it is put back before the next scene is made.
    Time::SetScale(1);
  }
}

TEST_F(WavingText, AChangedTextEndsTheWaveOrIsWavedInTurn) {
  for (const bool stops : {true, false}) {
    const TextAnimateCurve& wave =
        Make(QString("curve: [Qt.point(0, 1)]; amplitudeMultiplier: 10; stopOnTextChanged: %1")
                 .arg(stops ? "true" : "false"));
    app.Step(2);
    // One letter longer than before, so a wave that goes on has to pick up the new character count
    // and not keep the old one.
    label->SetText("Waves");
    app.Step(3);
    EXPECT_TRUE(wave.Playing()) << "until it is told otherwise";
    EXPECT_EQ(label->GetTextInfo().characterInfo.size(), 5);
    // Stopping leaves the new text exactly as laid out, yet Playing stays true in both cases: the
    // flag tells what was asked for, not whether anything moves.
    EXPECT_EQ(IsAsLaidOut(), stops) << stops;
    if (!stops) EXPECT_NEAR(Lift(4), 10, 1e-4);
  }
}

TEST_F(WavingText, ItsOwnLabelsRebuildIsNotForgottenForAnothers) {
  Make("curve: [Qt.point(0, 1)]; amplitudeMultiplier: 10");
  app.Step(2);
  // Both rebuilt before the wave looks again, as drawing them would.
  QFont larger = label->Font();
  // Up from 48 pixels, so the characters' places change and old vertices would show in the x check
  // below.
  larger.setPixelSize(72);
  label->SetFont(larger);
  label->ForceMeshUpdate();
  auto* other = qobject_cast<TextMesh*>(Find::AtPath(root, "Other"));
  // The other text has to be the last to rebuild. A wave that kept just the latest rebuilt text in
  // mind would take this one and miss the change to its own label.
  other->SetText("Moved");
  other->ForceMeshUpdate();
  app.Step(2);
  for (int i = 0; i < 4; ++i) {
    // A level curve lifts without tilting, so x has to match the new layout exactly as it stands.
    EXPECT_NEAR(Vertex(i, 1).x(), Character(i).topLeft.x(), 1e-4) << "from the new layout, at " << i;
    EXPECT_NEAR(Lift(i), 10, 1e-4) << i;
  }
}

TEST_F(WavingText, PlayingFollowsTheSwitchAndNothingIsWavedWithoutWidth) {
  // With playOnEnable off the wave stays still until SetPlaying asks for it.
  TextAnimateCurve& wave = Make("curve: [Qt.point(0, 1)]; amplitudeMultiplier: 10; playOnEnable: false");
  app.Step(2);
  EXPECT_FALSE(wave.Playing());
  EXPECT_TRUE(IsAsLaidOut());
  wave.SetPlaying(true);
  app.Step(2);
  EXPECT_NEAR(Lift(0), 10, 1e-4);
  wave.SetEnabled(false);
  EXPECT_FALSE(wave.Playing());

  // A character's place is its distance from the left edge divided by the width, which has no
  // value for a text without width. Spaces count as such a text too, as their bounds are empty.
  for (const char* text : {"", "   "}) {
    label->SetText(text);
    wave.SetEnabled(true);
    app.Step(3);
    EXPECT_TRUE(label->Bounds().isEmpty()) << text;
    wave.SetEnabled(false);
  }
  EXPECT_TRUE(app.TakeUncaught().isEmpty());
}

TEST_F(WavingText, TheBiggestCelebrationsWordWaves) {
  root = app.Instantiate(R"(
    Rectangle {
      width: 540; height: 300
      color: Theme.felt
      RewardTier3Text {}
    })");
  label = qobject_cast<TextMesh*>(Find::AtPath(root, "Reward Tier 3 Text"));
  // Stops here if the celebration's text is not found, since the lines below dereference the
  // label.
  ASSERT_TRUE(label);
  app.Advance(0.6);
  EXPECT_FALSE(IsAsLaidOut());
  EXPECT_EQ(label->Text(), "Brilliant!");
  app.Screenshot("text-animate-curve-celebration");
}

}  // namespace
