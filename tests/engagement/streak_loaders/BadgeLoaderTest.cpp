/*
 * Exercises a loader that keeps one streak badge in a container and swaps it when another tier is
 * asked for. Loads are asynchronous and run one after another; a tier already shown returns its
 * badge without a new setup. A failed load leaves the container empty, and destroying the loader
 * removes its badge. The fixture counts setup callbacks, which tells a newly made badge from a
 * kept one.
 */
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streaks/StreakTheme.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

// The level also sets the second number, a hundred per level, so Tier(3) carries 3 and 300.
StreakLevel Tier(int level) {
  return {level, level * 100, Decimal::Parse("0.1"), 2};
}

/// A badge container with an editor placeholder, and a loader that fills it.
class BadgeLoaders : public Test {
 protected:
  BadgeLoaders() {
    app.Start(Driver::kEmptyScene);
    QQuickItem* room = app.Instantiate(R"(
      Item {
        objectName: "Badge Room"; width: 120; height: 120
        BadgeLoader {}
        Item { objectName: "Placeholder"; SceneObject.tag: "Placeholder" }
      })");
    loader = Find::On<BadgeLoader>(room);
    loader->badgeContainer = room;
  }

  // Waits for the load to end, so a load error is thrown out of this call. The callback takes the
  // place of the default setup.
  QPointer<BadgeDisplay> Load(int level) {
    return app.Await(loader->LoadAsync(Tier(level), [this](BadgeDisplay&, const StreakLevel&) { ++setups; }));
  }

  /// A theme of three tiers whose last badge cannot be made.
  void UseThemeWithABrokenTier() {
    auto* theme = new StreakTheme;
    // Qt's parent ownership ties the theme to the loader, and each look to the theme, so none of
    // them needs deleting by hand.
    theme->setParent(loader);
    for (const char* key : {"streak/badges/tier-0", "streak/badges/tier-1", "streak/badges/none"}) {
      auto* look = new StreakTierLook;
      look->setParent(theme);
      look->badgeTemplate = key;
      theme->tiers << look;
    }
    loader->theme = theme;
  }

  Driver app;
  QPointer<BadgeLoader> loader;
  int setups = 0;
};

TEST_F(BadgeLoaders, TheTierShownAlreadyKeepsItsBadgeAndAnotherReplacesIt) {
  const QPointer<BadgeDisplay> silver = Load(1);
  ASSERT_TRUE(silver);
  EXPECT_EQ(SceneObject::ParentOf(silver->Item()), loader->badgeContainer.data());
  EXPECT_EQ(loader->GetBadgeInstance(), silver);
  app.Step();
  EXPECT_EQ(Find::Named("Placeholder"), nullptr) << "the first badge takes the placeholder's place";

  EXPECT_EQ(Load(1), silver);
  EXPECT_EQ(setups, 1) << "the badge shown already is not set up again";

  const QPointer<BadgeDisplay> gold = Load(2);
  // The old badge is checked after a step, since its removal need not be complete when the load
  // returns.
  app.Step();
  EXPECT_FALSE(silver);
  EXPECT_TRUE(gold);
  EXPECT_EQ(setups, 2);

  // The default setup hides the badge of the first tier, which stands for no tier yet.
  const QPointer<BadgeDisplay> none = app.Await(loader->LoadAsync(Tier(0)));
  ASSERT_TRUE(none);
  EXPECT_FALSE(SceneObject::IsActiveSelf(none->Item()));
  EXPECT_FALSE(none->IsHighlighted());
}

TEST_F(BadgeLoaders, LoadsAskedForAtOnceRunInTurnAndTheLaterOneStays) {
  const Task<QPointer<BadgeDisplay>> first = loader->LoadAsync(Tier(3));
  const Task<QPointer<BadgeDisplay>> second = loader->LoadAsync(Tier(4));
  // Only the second load is awaited. That the first has succeeded by then shows that they ran in
  // order.
  const QPointer<BadgeDisplay> last = app.Await(second);
  EXPECT_TRUE(first.Succeeded());
  app.Step();
  // Inactive badges are searched too, so a leftover of the first load could not go unnoticed by
  // being hidden.
  EXPECT_EQ(Find::AllOfType<BadgeDisplay>(Find::Inactive::Include), QList<BadgeDisplay*>{last.data()});
}

TEST_F(BadgeLoaders, AfterAFailedLoadTheEarlierTierLoadsAgainRatherThanAnsweringNothing) {
  UseThemeWithABrokenTier();
  ASSERT_TRUE(Load(1));
  // Tier 2 picks the third look, whose template cannot be made. The failure must also clear the
  // memory of tier 1, or the next request for it would count as shown already and answer with an
  // empty pointer.
  EXPECT_THAT([&] { Load(2); }, Fails<InvalidOperationError>("failed to load badge for tier 2"));
  app.Step();
  EXPECT_EQ(loader->GetBadgeInstance(), nullptr);
  EXPECT_TRUE(Find::AllOfType<BadgeDisplay>(Find::Inactive::Include).isEmpty()) << "the container is left empty";

  const QPointer<BadgeDisplay> again = Load(1);
  EXPECT_TRUE(again) << "the tier of the last good load is made again";
  EXPECT_EQ(setups, 2);

  // No caller waits for this load, so its error must end up in the console, logged once by the
  // load and once by the wrapper, and not as an uncaught exception.
  loader->LoadFireAndForget(Tier(2));
  app.Step(3);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              AllOf(Contains(HasText("StreakDashboardDisplay:LoadBadge: exception type InvalidOperationError: failed "
                                     "to load badge for tier 2")),
                    Contains(HasText("StreakDashboardDisplay:LoadFireAndForget"))));
}

TEST_F(BadgeLoaders, ALoaderThatGoesTakesItsBadgeAlong) {
  const QPointer<BadgeDisplay> badge = Load(2);
  QQuickItem* elsewhere = app.Instantiate("Item {}");
  // The badge is moved out of the container first, so its end can only come from the loader and
  // not from a destroyed parent.
  SceneObject::SetParent(badge->Item(), elsewhere);
  SceneObject::Destroy(loader);
  app.Step(2);
  EXPECT_FALSE(badge);
}

}  // namespace
