/*
 * Plays clips through the sound player and the channel, and reads what the driver's speaker has
 * heard, by name and in order. The mute switch is a stored preference shared by the players, so
 * one test sets it in an earlier process and reads it back here. Clips with a limit are counted on
 * game time.
 */
#include <QMetaProperty>

#include "engine/storage/Preferences.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/SoundEffectsChannel.h"
#include "support/Driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

SoundEffects& AddPlayer(Driver& app) {
  return *Find::On<SoundEffects>(app.Instantiate("SoundEffectsPlayer {}"));
}

TEST(SoundEffects, EverySlotHasItsOwnClip) {
  Driver app;
  SoundEffects& player = AddPlayer(app);
  const QMetaObject& type = SoundEffects::staticMetaObject;
  QStringList slotNames;
  // Starts at the properties that `SoundEffects` declares itself, leaving out the inherited ones.
  // The speaker's names must match the slot names in order, so a slot holding another's clip shows
  // up.
  for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
    slotNames << type.property(i).name();
    player.PlaySound(type.property(i).read(&player).toUrl());
  }
  EXPECT_EQ(slotNames.size(), 22);
  EXPECT_EQ(app.Speaker().heard, slotNames);

  // This way of playing silences the others: of the 22 voices started above, none is left beside
  // it.
  player.PlaySingleSound(player.tick);
  EXPECT_EQ(app.Speaker().voiceCount, 1);
}

TEST(SoundEffects, TheSwitchIsStoredWithoutAPlayerAndReachesEveryPlayer) {
  const QTemporaryDir profile;
  // A process can hold only one driver, so the earlier run gets its own. The switch reaches this
  // process through the profile on disk.
  ASSERT_TRUE(InOtherProcess([&] {
    const Driver earlier({.profile = profile.path()});
    EXPECT_FALSE(SoundEffects::IsMuted());
    SoundEffects::ToggleMuted();
  }));
  Driver app({.profile = profile.path()});
  SoundEffects& older = AddPlayer(app);
  SoundEffects& newer = AddPlayer(app);
  older.PlaySound(older.tick);
  EXPECT_THAT(app.Speaker().heard, IsEmpty());

  // One toggle is heard from both players, the older as well as the newer.
  SoundEffects::ToggleMuted();
  older.PlaySound(older.tick);
  newer.PlaySound(newer.uiError);
  EXPECT_THAT(app.Speaker().heard, ElementsAre("tick", "uiError"));
  EXPECT_EQ(Preferences::GetInt("Sound"), 1);
}

TEST(SoundEffects, ALimitedClipWaitsForATenthOfASecondOfGameTime) {
  Driver app;
  SoundEffects& player = AddPlayer(app);
  // The limit is kept per clip: `uiError` sounds right after `tick`, and only the second `tick` is
  // dropped.
  for (const AudioClip& clip : {player.tick, player.uiError, player.tick}) player.PlayLimitSound(clip);
  app.Advance(0.05);
  // Only 0.05 s of game time has passed, and the second at scale 0 adds nothing, so `tick` is
  // still held back. The 0.1 s further down brings the count to 0.15 s.
  Time::SetScale(0);
  app.Advance(1);
  player.PlayLimitSound(player.tick);
  EXPECT_THAT(app.Speaker().heard, ElementsAre("tick", "uiError"));

  Time::SetScale(1);
  app.Advance(0.1);
  player.PlayLimitSound(player.tick);
  EXPECT_THAT(app.Speaker().heard, ElementsAre("tick", "uiError", "tick"));
}

TEST(SoundEffects, ARandomSoundIsAnyOfThoseGiven) {
  Driver app;
  SoundEffects& player = AddPlayer(app);
  // An empty choice must be accepted and play nothing.
  player.PlaySoundsRandom({});
  // With even odds, the chance that one of the two clips is missing after 64 draws is 1 in 2^63.
  for (int i = 0; i < 64; ++i) player.PlaySoundsRandom({player.tick, player.uiError});
  app.Speaker().heard.removeDuplicates();
  EXPECT_THAT(app.Speaker().heard, testing::UnorderedElementsAre("tick", "uiError"));
}

TEST(SoundEffects, TheChannelPlaysOnlyWithAPlayerAndSoundOn) {
  Driver app;
  const AudioClip tick("qrc:/sounds/tick.wav");
  SoundEffectsChannel channel;
  const auto playBothWays = [&] {
    channel.PlaySound(tick);
    channel.PlayLimitSound(tick);
    channel.PlayLimitSound(tick);
  };
  playBothWays();
  channel.PlaySound({});
  // The three calls without a player leave a single line, and the null clip adds its own.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre("No SoundEffects instance is created; cannot play 'tick'", "cannot play a null AudioClip"));

  AddPlayer(app);
  SoundEffects::Mute();
  playBothWays();
  EXPECT_EQ(app.Speaker().voiceCount, 0);
  SoundEffects::Unmute();
  // Two sounds from three calls, as the second limited one is dropped. That the first is heard
  // shows that the muted calls before did not start the limit.
  playBothWays();
  EXPECT_THAT(app.Speaker().heard, ElementsAre("tick", "tick"));
}

TEST(SoundEffects, CuesSoundOnEachAppearanceAndOnRequest) {
  Driver app;
  QQuickItem* popup = app.Instantiate(R"(
    PillButton {
      text: "Play"
      onClicked: click.PlaySound()
      PlayAudio { id: click; clip: "qrc:/sounds/uiButton3.wav" }
      PlayAudioOnEnable { clip: "qrc:/sounds/tick.wav" }
      PopupSound {}
    })");
  app.Tap("Play");
  AddPlayer(app);
  // Hiding and showing stands for a new appearance. The first one, and the first tap, came before
  // there was a player and left no sound.
  SceneObject::SetActive(popup, false);
  SceneObject::SetActive(popup, true);
  app.Tap("Play");
  EXPECT_THAT(app.Speaker().heard, ElementsAre("tick", "uiAlert", "uiButton3"));
}

}  // namespace
