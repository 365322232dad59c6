/*
 * Plays the celebration of each of the three tiers over a mock-up of the game's table, takes
 * screenshots of its stages and checks its sounds and its clean-up. The test takes the panel's
 * part: it places the tier's explosion, plays the sounds that the flight names, waits for the
 * first coin to land and only then adds the word and the confetti. Each piece has to vanish by
 * itself before the next tier begins. The speaker's list of heard sounds is what tells the tiers
 * apart at the end.
 */
#include <QRegularExpression>

#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "game/rewards/RewardAnimation.h"
#include "game/rewards/RewardTiers.h"
#include "shell/sound/SoundEffects.h"
#include "support/Driver.h"
#include "ui/effects/ScaleOnEventEffect.h"

namespace {

/// The game's table with a points panel over it, laid out as the reward display lays it: the balance at the top with
/// its coin, a streak counter beside it, the popup in the middle and a canvas over all for the confetti.
constexpr auto kScene = R"(
  Item {
    SoundEffectsPlayer {}
    Rectangle { anchors.fill: parent; color: Theme.felt }
    Art { anchors.fill: parent; name: "felt" }

    Rectangle {
      id: bar
      x: 150
      y: 40
      width: 240
      height: Theme.touchTarget
      radius: height / 2
      color: Theme.shade
      border { width: 2; color: Theme.glass }

      Art { id: glow; anchors.centerIn: coin; width: 90; height: 90; name: "dashboard/glow" }
      Art {
        id: coin
        objectName: "Points Coin"
        x: 3
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        name: "dashboard/coin"
        asynchronous: false

        ZorvoCoinTarget { scaleOnEventEffect: swell }
        ScaleOnEventEffect {
          id: swell
          maxScaleFactor: 1.6
          scaleFactorOnHit: 0.09
          scaleDecayPerSecond: 1.5
          decayDelay: 0.08
          impactSounds: ["qrc:/sounds/coinImpact.wav"]
          minSoundDelay: 0.06
          additionalTargets: [AdditionalScaleTarget { target: glow; baseScale: Qt.vector3d(0.5, 0.5, 1) }]
        }
      }
      Label {
        objectName: "Balance"
        anchors { left: coin.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        color: Theme.light
        font.pixelSize: Theme.textLarge
        text: "12 480"
      }
      Item { objectName: "Text UI"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height + 56 }
    }

    Rectangle {
      x: 24
      y: 40
      width: 96
      height: Theme.touchTarget
      radius: height / 2
      color: Theme.shade
      border { width: 2; color: Theme.glass }

      Item {
        objectName: "Streak Coin"
        x: 3
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        clip: true

        StreakCoinTarget {}
        Art { width: 8 * parent.width; height: parent.height; name: "rewards/streak-spin"; asynchronous: false }
      }
      Label { x: 54; anchors.verticalCenter: parent.verticalCenter; color: Theme.light; text: "7" }
    }

    Rectangle {
      anchors.centerIn: parent
      width: 380
      height: 260
      radius: Theme.radiusLarge
      color: Theme.paper

      Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapLarge }
        text: "You earned"
        color: Theme.inkSoft
      }
      Label {
        anchors.centerIn: parent
        text: "+250"
        color: Theme.ink
        font.pixelSize: Theme.textDisplay
      }
      Item { objectName: "Spawn Point"; anchors.centerIn: parent }
    }

    SortingCanvas { objectName: "Game Canvas"; anchors.fill: parent; sortingLayer: SortingCanvas.Overlay }
  })";

// Starts the app anew in the scene above. The scene is defined before Start, which opens it by
// name.
class Celebrations : public testing::Test {
 protected:
  Celebrations() {
    app.DefineScene("rewards", kScene);
    app.Start("rewards");
  }

  // `under` has to be an object name from the scene, such as "Spawn Point", "Text UI" or "Game
  // Canvas". The piece becomes a child of that item and takes its position from it.
  QQuickItem* Place(const char* resource, const QString& under) const {
    return Resources::Instantiate(Resources::LoadTemplate(resource), Find::Named(under));
  }

  Driver app;
};

TEST_F(Celebrations, EachTierFliesItsCoinsHomeAndCelebratesInItsOwnWay) {
  QStringList sounds;
  for (int level = 1; level <= 3; ++level) {
    const RewardTiers::Tier& tier = RewardTiers::ForCelebrationLevel(level);
    const QString name = QString("reward-tier-%1").arg(level);
    // Without this the sounds of the tier before would be counted again for this one.
    app.Speaker().heard.clear();

    // As the points panel plays it.
    const QPointer flight = Find::On<RewardAnimation>(Place(tier.explosion, "Spawn Point"));
    ASSERT_TRUE(flight);
    flight->Setup(40, 0.5F);
    // The flight only supplies its burst sound and does not play it. The same goes for the
    // counting sound further down, which has to be fetched while the flight is still alive.
    SoundEffects::PlayClip(flight->ExplosionSound());
    const RoutineHandle impact = flight->WaitUntilZorvoPointsStartImpactingCor().Start(Owner::App());
    app.Advance(0.25);
    app.Screenshot(name + "-burst");
    // The word and the counting sound belong to the moment when the first coin is home, so they
    // wait for this routine. More coins are still in the air then.
    ASSERT_TRUE(app.WaitUntil([&] { return !impact.IsRunning(); }, 3));
    app.Screenshot(name + "-first-coin-home");
    const QPointer word = Place(tier.text, "Text UI");
    SoundEffects::PlayClip(flight->IncrementSound());
    // Stays null for a tier without confetti, so the wait for both pieces to go then depends on
    // the word alone.
    QPointer<QQuickItem> confetti;
    if (tier.confetti) confetti = Place(tier.confetti, "Game Canvas");
    app.Advance(0.25);
    app.Screenshot(name + "-arriving");
    app.Advance(0.5);
    app.Screenshot(name + "-counting");

    // An EXPECT, so a flight that stays too long is reported and the remaining checks and tiers
    // still run.
    EXPECT_TRUE(app.WaitUntil([&] { return !flight; }, 6)) << name.toStdString();
    EXPECT_TRUE(app.WaitUntil([&] { return !word && !confetti; }, 6)) << "the word and the confetti go by themselves";
    // The flight ends only once the coin at the counter has shrunk back, so no swelling may be
    // left over for the next tier.
    EXPECT_FALSE(Find::InChildren<ScaleOnEventEffect>(Find::Named("Points Coin"))->IsScaled());
    // The pattern drops the clinks and other sounds and keeps the burst and the count in the order
    // they were heard. Tier 1 gives "coinBurstSmall coinCountSmall"; a sound played twice or in
    // the wrong order would change the string.
    sounds << app.Speaker().heard.filter(QRegularExpression("^coin(Burst|Count)")).join(" ");
    // Counts entries that are exactly this name. The scene sets the file as the impact sound of
    // the coin's swelling effect, so at least four clinks mean that hits reached it.
    EXPECT_GT(app.Speaker().heard.count("coinImpact"), 3) << "the coins clink as they land";
  }
  // One entry per level, from 1 to 3, so a tier that borrowed another's sounds would show here.
  EXPECT_EQ(sounds, (QStringList{"coinBurstSmall coinCountSmall", "coinBurstMedium coinCountMedium",
                                 "coinBurstLarge coinCountLarge"}));
  // The console is not cleared between tiers, so this covers all three.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), testing::IsEmpty());
}

}  // namespace
