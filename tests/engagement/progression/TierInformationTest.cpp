/*
 * Opens the streak information from its real template over a dashboard and reads what the player
 * would see. ServerStreak() takes the dashboard's answer with a chosen token count, and Open()
 * builds the window from it and returns once its badges are shown. The tests then look items up by
 * object name, check that texts fit, and close the window by a tap. The returned pointer is weak,
 * so it turns null when the window has gone.
 */
#include "data/models/StreakConfig.h"
#include "engagement/progression/StreakInfoWindow.h"
#include "engagement/streak_loaders/BadgeLoader.h"
#include "engagement/streak_panel/BadgeDisplay.h"
#include "engagement/streak_panel/StreakTemplates.h"
#include "engine/scene/Resources.h"
#include "shell/dashboard/DashboardApp.h"

using namespace testing;

namespace {

/// The tier information as the streak window's info button brings it, over a stand-in of the window on the dashboard
/// of a newcomer, with the local server's five tiers.
class TierInformation : public Test {
 protected:
  // The dashboard has to be open before the window is made, because the app driver used here
  // belongs to it.
  TierInformation() {
    dashboard.Open();
    window = app.Instantiate(R"(
      SortingCanvas {
        objectName: "Stand-in Streak Window"; width: 540; height: 960
        sortingLayer: SortingCanvas.Overlay; sortingOrder: 15
        Rectangle { anchors.fill: parent; color: Theme.feltDark }
      })");
  }

  /// The server's streak configuration for this player, with the tokens given here.
  std::shared_ptr<const StreakConfig> ServerStreak(int tokens, const Json& extraLevels = Json::array()) {
    // Just the token count is overridden, so the tiers and rules stay those of the local server.
    // Extra levels are appended after them, which keeps the list in ascending order if the caller
    // numbers them from 5.
    Json answer = dashboard.RewardConfigAnswer({{"streakConfig", {{"streakTokens", tokens}}}});
    for (const Json& level : extraLevels) answer["streakConfig"]["streakLevels"].push_back(level);
    return StreakConfig::From(answer);
  }

  /// Opens the information as the window does: its template by key, inside the window, set up at once.
  QPointer<QQuickItem> Open(const std::shared_ptr<const StreakConfig>& streak) {
    QQmlComponent* source = Resources::LoadTemplate(StreakTemplates::kInfoWindow);
    EXPECT_NE(source, nullptr);
    QPointer<QQuickItem> info = Resources::Instantiate(source, window);
    Find::On<StreakInfoWindow>(info)->Setup(streak);
    // The badges are not there as soon as Setup returns, so rows can be read reliably only after
    // this wait. The further step of the clock gives the layout time before texts are measured.
    EXPECT_TRUE(app.WaitUntil([&] { return AllBadgesShown(info); }, 10));
    app.StepBy(1);
    return info;
  }

  // Searches inactive items too and returns the first match, or null if there is none.
  static QQuickItem* Named(const QQuickItem* under, const QString& name) {
    const QList<QQuickItem*> items = Find::Subtree(under, Find::Inactive::Include);
    const auto found = std::ranges::find(items, name, &QObject::objectName);
    return found == items.end() ? nullptr : *found;
  }

  static QList<QQuickItem*> Rows(const QQuickItem* info) {
    return SceneObject::ChildrenOf(Named(info, "Streak Tier List"));
  }

  static QString Text(const QQuickItem* under, const QString& name) {
    const QQuickItem* item = Named(under, name);
    // A missing item gives a text such as "<no Streak Tier Title>", so a failed comparison names
    // what was not found where a null pointer would crash.
    return item ? item->property("text").toString() : "<no " + name + ">";
  }

  static bool AllBadgesShown(QQuickItem* info) {
    const QList<QQuickItem*> rows = Rows(info);
    // An empty list must count as not yet shown, since all_of is true for no rows and would end
    // the wait at once.
    return !rows.isEmpty() && std::ranges::all_of(rows, [](QQuickItem* row) {
      const BadgeDisplay* badge = Find::On<BadgeLoader>(row)->GetBadgeInstance();
      // The loader has no badge instance until its badge is made, and a badge under a hidden
      // parent is not yet visible, so both are asked.
      return badge && SceneObject::IsActiveInHierarchy(badge->Item());
    });
  }

  /// Each text the player reads is whole: neither cut short nor wider than its place, and on the screen unless it is
  /// a tier's, which may be scrolled away.
  static void ExpectEveryTextReadable(const QQuickItem* info) {
    const QRectF screen(0, 0, 540, 960);
    // Texts inside the tier list are collected first, because those alone may lie off the screen
    // while the list is scrolled.
    const QList<QQuickItem*> inList = Find::Subtree(Named(info, "Streak Tier List"));
    for (QQuickItem* text : Find::Subtree(info)) {
      const QString what = text->property("text").toString();
      // The property is read before the type is known. Items without a text property give an empty
      // string and are skipped here.
      if (!text->inherits("QQuickText") || what.isEmpty()) continue;
      EXPECT_FALSE(text->property("truncated").toBool()) << what.toStdString();
      // One unit of slack allows for rounding between the measured content and the item's width.
      EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 1) << what.toStdString();
      const QRectF drawn = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
      if (!inList.contains(text)) EXPECT_TRUE(screen.contains(drawn)) << what.toStdString();
    }
  }

  DashboardApp dashboard;
  Driver& app = dashboard.app;
  QPointer<QQuickItem> window;
};

TEST_F(TierInformation, ListsEveryTierWithItsBadgeAndBonusAndTheRulesOfTheCurrentTier) {
  const QPointer<QQuickItem> info = Open(ServerStreak(7));

  QStringList titles;
  QStringList bonuses;
  for (QQuickItem* row : Rows(info)) {
    titles << Text(row, "Streak Tier Title");
    bonuses << Text(row, "Streak Tier Bonus");
  }
  EXPECT_THAT(titles, ElementsAre("Spark", "Ember", "Flame", "Blaze", "Inferno"));
  EXPECT_THAT(bonuses, ElementsAre("+5% Zorvo Points", "+10% Zorvo Points", "+15% Zorvo Points", "+25% Zorvo Points",
                                   "+40% Zorvo Points"));
  EXPECT_EQ(Text(info, "Streak Collect Interval"), "Collect your streak points once every 1-day period");
  EXPECT_EQ(Text(info, "Streak Daily Consumption"), "-2") << "7 tokens hold the third tier, which takes 2 a day";
  EXPECT_THAT(Text(info, "Streak Missed Day").toStdString(), HasSubstr("uses up 2 of your streak tokens"));
  ExpectEveryTextReadable(info);
  app.Screenshot("streak-info-window");

  // Closing destroys the item, and the weak pointer shows it after the next frame.
  app.Tap("Streak Info Close");
  app.Step();
  EXPECT_FALSE(info) << "the information goes, and the window stays";
  EXPECT_TRUE(window);
}

TEST_F(TierInformation, MoreTiersThanFitScrollInsideTheCardWhoseButtonsStayOnTheScreen) {
  // Levels 5 to 9 join the server's five, which makes ten rows. Level 5 needs 50 tokens and gives
  // 0.5, level 9 needs 90 and gives 0.9.
  Json more = Json::array();
  for (int level = 5; level < 10; ++level) {
    more.push_back({{"level", level},
                    {"requiredTokens", 10 * level},
                    {"rewardPercentage", 0.1 * level},
                    {"tokenConsumptionRate", level}});
  }
  const QPointer<QQuickItem> info = Open(ServerStreak(0, more));
  EXPECT_EQ(Rows(info).size(), 10);
  EXPECT_EQ(Text(Rows(info)[9], "Streak Tier Title"), "Streak") << "a tier the theme lacks has its default look";
  // With 0 tokens the first tier is held, which takes nothing for a missed day, and the text keeps
  // its minus sign.
  EXPECT_EQ(Text(info, "Streak Daily Consumption"), "-0");
  app.ClearConsole();
  ExpectEveryTextReadable(info);
  app.Screenshot("streak-info-window-scrolling");

  // Dragging upwards by 350 scrolls the list. The button is tapped afterwards to show that it did
  // not scroll away with the rows.
  app.Drag({270, 600}, {270, 250});
  app.StepBy(1);
  app.Screenshot("streak-info-window-scrolled");
  app.Tap("Got it");
  app.Step();
  EXPECT_FALSE(info);
}

}  // namespace
