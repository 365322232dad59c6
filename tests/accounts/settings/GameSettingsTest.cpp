/*
 * Checks that the music and effects switches act at once, store their state and find it again
 * after a restart. The restart is played by two processes that share one profile directory, so
 * only what was written there can carry over.
 */
#include "accounts/settings/GameSettings.h"
#include "engine/storage/Preferences.h"
#include "shell/sound/SoundEffects.h"
#include "support/Driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kSettings = R"(Item {
  width: 440; height: 400
  SoundEffectsPlayer {}
  SoundSettings { width: 440 }
})";

// Searches just the item it has created. The reference belongs to that item, so it is usable only
// while the driver keeps it.
GameSettings& SettingsOf(Driver& app) {
  return *Find::InChildren<GameSettings>(app.Instantiate(kSettings), Find::Inactive::Include);
}

TEST(GameSettings, AFirstRunStoresTheMusicOnAndEachSwitchKeepsItsStateAcrossARestart) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    GameSettings& settings = SettingsOf(app);
    app.Step();
    // The fallback of -1 would come back if nothing were stored, so 1 proves that the first run
    // wrote the value.
    EXPECT_EQ(Preferences::GetInt(GameSettings::kMUSIC_PREFS_KEY, -1), 1);
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_TRUE(settings.AreEffectsOn());

    app.Tap("Music Switch");
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_EQ(Preferences::GetInt(GameSettings::kMUSIC_PREFS_KEY, -1), 0);
    EXPECT_THAT(app.Speaker().heard, ElementsAre("uiSwitch"));

    // The effects are muted before the switch's own sound plays through them.
    app.Tap("Effects Switch");
    EXPECT_TRUE(SoundEffects::IsMuted());
    EXPECT_FALSE(settings.AreEffectsOn());
    // Still the single sound of the music switch; a second entry would mean that the effects were
    // muted too late.
    EXPECT_THAT(app.Speaker().heard, ElementsAre("uiSwitch"));
  }));

  Driver app({.profile = profile.path()});
  GameSettings& settings = SettingsOf(app);
  app.Step();
  EXPECT_FALSE(settings.IsMusicOn());
  EXPECT_FALSE(settings.AreEffectsOn());
  app.Tap("Effects Switch");
  EXPECT_FALSE(SoundEffects::IsMuted()) << "the game's sound switch is the same one";
  EXPECT_THAT(app.Speaker().heard, ElementsAre("uiSwitch"));
}

TEST(GameSettings, ASwitchOfADisabledComponentChangesNothing) {
  Driver app;
  GameSettings& settings = SettingsOf(app);
  settings.SetEnabled(false);
  settings.OnMusicButtonPressed(false);
  settings.OnEffectsButtonPressed(false);
  // Both handlers are called directly with false, so a missing check for the disabled state would
  // show here as 0.
  EXPECT_EQ(Preferences::GetInt(GameSettings::kMUSIC_PREFS_KEY, -1), 1);
  EXPECT_FALSE(SoundEffects::IsMuted());
  EXPECT_THAT(app.Speaker().heard, IsEmpty());
}

}  // namespace
