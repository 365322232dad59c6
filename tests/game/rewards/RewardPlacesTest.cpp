// Where the pieces around a game draw: the reward display after a game covers none of the game's windows, and the
// quote of what a game pays covers no card or pile while the game starts.
#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "game/GameDriver.h"
#include "game/rewards/LevelRewardQuote.h"
#include "game/rewards/PointsAnimation.h"

namespace {

/// Where the item's own pixels land on the stage while it shows any: shown, not transparent, not shrunk away.
std::optional<QRectF> DrawnRect(const QQuickItem* item) {
  if (!item->flags().testFlag(QQuickItem::ItemHasContents)) return std::nullopt;
  double opacity = 1;
  for (const QQuickItem* up = item; up; up = up->parentItem()) opacity *= up->isVisible() ? up->opacity() : 0;
  const QRectF rect = item->mapRectToItem(Stage::Get(), item->boundingRect()) & Stage::Get()->boundingRect();
  if (opacity < 0.05 || rect.width() < 1 || rect.height() < 1) return std::nullopt;
  return rect;
}

/// The burst on the meter's bolt flares out for a moment as it fades, as the coins of a flight cross the screen:
/// neither stays over anything.
bool IsAFlare(const QQuickItem* item) {
  for (const QQuickItem* up = item; up; up = up->parentItem()) {
    if (up->objectName() == "Party Power Burst") return true;
  }
  return false;
}

/// Where the items of that name and all they hold draw.
QList<QRectF> Drawn(const QString& name) {
  QList<QRectF> rects;
  for (const QQuickItem* root : Find::Everything()) {
    if (root->objectName() != name) continue;
    for (const QQuickItem* item : Find::Subtree(root)) {
      if (auto rect = DrawnRect(item); rect && !IsAFlare(item)) rects << *rect;
    }
  }
  return rects;
}

/// The first of the pieces that draws over any of those places.
std::optional<QString> OneOver(const QStringList& pieces, const QList<QRectF>& places) {
  for (const QString& piece : pieces) {
    for (const QRectF& drawn : Drawn(piece)) {
      if (std::ranges::any_of(places, [&](const QRectF& place) { return place.intersects(drawn); })) {
        return piece;
      }
    }
  }
  return std::nullopt;
}

bool IsPresenting() {
  return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation();
}

/// What stays up through the presentation after a game. The popup of the points passes over everything for the
/// moment that its coins fly, and is gone again. The quote of the next game's reward may still be up when a game ends
/// within moments of its start, as a test's game does.
const QStringList kRewardPieces = {"Party Power Meter", "In-Game Streak Panel", "Quest Progress Card"};

/// Frame by frame through a presentation and until its pieces have gone: true when it began, and none of them ever
/// covered a window of the game.
testing::AssertionResult ComesOverNoWindow(GameDriver& game, const QString& name) {
  if (!game.WaitUntil(IsPresenting, 10)) return testing::AssertionFailure() << "no presentation";
  bool hasShownAPiece = false;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    game.Step();
    if (frame == 50) game.Screenshot(name + "-meter");
    if (frame == 240) game.Screenshot(name + "-popup");
    if (auto piece = OneOver(kRewardPieces + QStringList{"Reward Quote"}, Drawn("Dialog Sheet"))) {
      game.Screenshot(name + "-covered");
      return testing::AssertionFailure() << piece->toStdString() << " covers a window " << frame << " frames in";
    }
    const bool isShowing =
        std::ranges::any_of(kRewardPieces, [](const QString& piece) { return !Drawn(piece).empty(); });
    hasShownAPiece |= isShowing;
    if (hasShownAPiece && !isShowing && !IsPresenting()) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the presentation never ended";
}

TEST(RewardPlaces, TheDisplayAfterALossAndAfterAWinCoversNoWindowOfTheGame) {
  GameDriver game;
  game.Begin({.seed = 1});
  game.LoseAtOnce();
  ASSERT_TRUE(game.Shown("No more moves"));
  EXPECT_TRUE(ComesOverNoWindow(game, "reward-places-loss"));

  game.Tap("Play again");
  game.Settle();
  game.WinAtOnce();
  // The first win of a first run asks whether the game is fun, in a window of its own over the game's.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("Having fun?"); }));
  EXPECT_TRUE(ComesOverNoWindow(game, "reward-places-win"));
}

TEST(RewardPlaces, TheQuoteOfAGamesRewardCoversNoCardOrPileWhileTheGameStarts) {
  GameDriver game;
  game.Begin({.seed = 1});
  const auto isUp = [] { return LevelRewardQuote::IsCreated() && LevelRewardQuote::Instance()->IsVisible(); };
  ASSERT_TRUE(game.WaitUntil(isUp));
  // Until it has gone. A first run's invitation to log in comes in the same moments, and the player may open the
  // settings or leave meanwhile.
  const QStringList quote = {"Reward Quote"};
  for (int frame = 0; isUp(); ++frame) {
    ASSERT_LT(frame, 20 * 60) << "the quote stays";
    ASSERT_FALSE(OneOver(quote, Drawn("Table") + Drawn("Login Prompt") + Drawn("Dialog Sheet") + Drawn("Back")))
        << frame << " frames in";
    if (frame == 5) game.Screenshot("reward-places-quote");
    if (frame == 10) game.Tap("Settings");
    if (frame == 40) game.Tap("Done");
    game.Step();
  }
}

}  // namespace
