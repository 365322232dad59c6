// The bot and the replays in the real game scene. KELTRUM_RECORD_REPLAYS names a folder (the repository's
// assets/replays) into which the recording test writes the replay files that the app ships.

#include <QDir>
#include <QFile>

#include "devtools/autoplay/SolitaireAutoplay.h"
#include "devtools/autoplay/SolitaireBot.h"
#include "devtools/replay/SolitaireReplay.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "framework/helpers/RandomHandler.h"
#include "game/GameDriver.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/rules/CardControl.h"
#include "game/settings/DrawMode.h"
#include "support/Matchers.h"

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// A bot's game, or a replay of one, on the test clock.
constexpr double kLongestGame = 3600;

/// Seeds of the deals on which the shipped files were recorded: the bot plays the first to the point where it can
/// finish automatically, in one-card draws; the second, in three-card draws, it plays to its end.
constexpr int kAutoWinSeed = 4;
constexpr int kLastReplaySeed = 12;
/// The cards that the almost-won table has left outside the foundations.
constexpr int kCardsLeftWhenAlmostWon = 4;

std::vector<int> Values(const CardList& cards) {
  return {cards.begin(), cards.end()};
}

/// As text, which shows what differs.
std::string Text(const GameReplay& replay) {
  return replay.ToJson().toStdString();
}

/// The cards where they lie, and the moves that brought them there.
std::string TableNow() {
  const Board& board = GameDriver::GetBoard();
  Json columns = Json::array();
  for (const CardList& column : board.columns) columns.push_back(Values(column));
  const Json table = {{"columns", columns},
                      {"faceDown", board.cardFlip},
                      {"stock", Values(GameDriver::Pile().Stock())},
                      {"waste", Values(GameDriver::Pile().Waste())},
                      {"moves", Json::parse(Text({{}, Compute::Instance()->UndoRecords()}))}};
  return table.dump(1);
}

int CardsInFoundations() {
  int count = 0;
  for (const int column : Column::kFoundations) count += GameDriver::GetBoard().Size(column);
  return count;
}

QString ReplayFolder() {
  const QString folder = QDir(Application::DataPath()).filePath(SolitaireReplay::kReplayFolder);
  QDir().mkpath(folder);
  return folder;
}

void WriteReplayFile(const QString& name, const QByteArray& text) {
  QFile file(QDir(ReplayFolder()).filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

struct Replays : testing::Test {
  void Deal(int seed, int cardsPerDraw) {
    RandomHandler::Replace(CardControl::kShuffleStream, RandomHandler::Generator(seed));
    DrawMode::Save(cardsPerDraw);
    game.ReloadGameScene();
    game.Settle();
  }

  [[nodiscard]] bool WaitForAutoplay(double seconds = kLongestGame) {
    return game.WaitUntil([&] { return !autoplay.Running().IsRunning(); }, seconds);
  }

  /// Runs the bot, with taps or drags, to the end of the game.
  void PlayOut(bool useTap) {
    useTap ? autoplay.PlayUsingHintsTap() : autoplay.PlayUsingHintsDrag();
    ASSERT_TRUE(WaitForAutoplay());
    game.Settle();
  }

  QStringList Errors() const { return game.ConsoleLines(Console::Level::Error); }

  GameDriver game;
  SolitaireAutoplay autoplay;
};

TEST_F(Replays, TheBotPlaysAGameToItsEndByTapsAndByDrags) {
  game.Begin({.seed = kAutoWinSeed});
  for (const bool useTap : {true, false}) {
    SCOPED_TRACE(useTap ? "taps" : "drags");
    Deal(kAutoWinSeed, 1);
    PlayOut(useTap);
    EXPECT_TRUE(Compute::Instance()->CheckAutoWin());
    EXPECT_TRUE(game.Shown("Finish for me"));
    EXPECT_TRUE(game.IsModelSound());
    EXPECT_TRUE(game.DoViewsMatchModel());
    EXPECT_THAT(game.ConsoleLines(), Contains("Game finished"));
    EXPECT_THAT(Errors(), IsEmpty());
    game.Tap("I'll play it out");
  }
}

TEST_F(Replays, WithNoHintTheBotTapsTheStockUntilTheGameIsLost) {
  game.Begin({.seed = 1});
  // Nothing on the table moves, and the stock's one card fits nowhere.
  game.Arrange({{"10C"_card, "KC"_card},
                {"10S"_card, "KS"_card},
                {"10D"_card, "KD"_card},
                {"10H"_card, "KH"_card},
                {"QC"_card, "JH"_card},
                {"QS"_card, "JD"_card},
                {"QD"_card, "QH"_card, "JC"_card}},
               {1, 1, 1, 1, 1, 1, 2}, {"JS"_card});
  const int losses = game.losses;
  PlayOut(true);
  EXPECT_EQ(game.losses, losses + 1);
  // The card drawn, the stock turned over, and the card drawn again: a whole pass that offered nothing.
  EXPECT_EQ(game.ConsoleLines().filter("[replay] Draw card(s): ").size(), 3);
}

TEST_F(Replays, ASavedGamePlaysBackOnItsOwnDealToTheSameTable) {
  game.Begin({.seed = 4});
  // Taps and drags through the real table, with the draws that the hints leave.
  for (int action = 0; action < 24; ++action)
    game.FollowHint(action % 2 ? GameDriver::Style::Tap : GameDriver::Style::Drag);
  const std::string played = TableNow();
  autoplay.SaveReplay();
  const GameReplay saved = GameReplay::Read(SolitaireReplay::SavedReplayPath());
  EXPECT_EQ(Text(saved), Text({Table::Instance()->DealtOrder(), Compute::Instance()->UndoRecords()}));
  EXPECT_THAT(saved.Moves, Contains(testing::Field(&RecordedMove::Column, Column::kDrawRecord)));

  // Another deal on the table; the replay deals its own.
  Deal(5, 3);
  ASSERT_TRUE(QFile::copy(SolitaireReplay::SavedReplayPath(), QDir(ReplayFolder()).filePath("replay.json")));
  autoplay.RunLastReplay();
  ASSERT_TRUE(WaitForAutoplay());
  game.Settle();
  EXPECT_EQ(TableNow(), played);
  EXPECT_TRUE(game.DoViewsMatchModel());
  EXPECT_THAT(Errors(), IsEmpty());
  game.Screenshot("replay-played-back");

  // The same moves without their deal, started in a game of that deal, start it again and bring the same table.
  GameReplay movesAlone = saved;
  movesAlone.Deal.clear();
  WriteReplayFile("replay.json", movesAlone.ToJson());
  autoplay.RunLastReplay();
  ASSERT_TRUE(WaitForAutoplay());
  game.Settle();
  EXPECT_EQ(TableNow(), played);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Replays, ABadReplayFileIsReportedAndLeavesTheGameAsItWas) {
  game.Begin({.seed = 4});
  for (int action = 0; action < 6; ++action) game.FollowHint(GameDriver::Style::Tap);
  autoplay.SaveReplay();
  const GameReplay good = GameReplay::Read(SolitaireReplay::SavedReplayPath());
  GameReplay misfit = good;
  misfit.Moves[3].ListCard = {misfit.Moves[3].ListCard.first() == 0 ? 1 : 0};
  GameReplay otherDeal = good;
  std::ranges::reverse(otherDeal.Deal);
  // Moves alone are checked against the deal of the game in hand.
  GameReplay misfitMovesAlone = misfit;
  misfitMovesAlone.Deal.clear();

  const std::vector<std::pair<QByteArray, QString>> cases = {
      {"", "is not a replay: the text is not JSON"},   {R"({"Moves": [7]})", "is not a replay: move 1 is not a record"},
      {misfit.ToJson(), "move 4 of 6 does not fit: "}, {misfitMovesAlone.ToJson(), "move 4 of 6 does not fit: "},
      {otherDeal.ToJson(), "does not fit: "},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(reason.toStdString());
    const std::string before = TableNow();
    game.ClearConsole();
    WriteReplayFile("replay.json", text);
    autoplay.RunLastReplay();
    ASSERT_TRUE(WaitForAutoplay(5));
    EXPECT_THAT(Errors(), Contains(AllOf(HasText("The replay failed: "), HasText(reason))));
    ASSERT_TRUE(game.Shown("The replay failed"));
    game.Advance(0.5);
    game.Screenshot("replay-refused");
    game.Tap("Okay");
    game.Settle();
    EXPECT_EQ(TableNow(), before);
  }
}

TEST_F(Replays, AMoveThatNoLongerFitsStopsTheReplayUnplayed) {
  game.Begin({.seed = 4});
  for (int action = 0; action < 8; ++action) game.FollowHint(GameDriver::Style::Tap);
  autoplay.SaveReplay();
  ASSERT_TRUE(QFile::copy(SolitaireReplay::SavedReplayPath(), QDir(ReplayFolder()).filePath("replay.json")));

  autoplay.RunLastReplay();
  ASSERT_TRUE(game.WaitUntil([] { return Compute::Instance()->UndoRecords().size() == 2; }));
  game.Settle();
  // The player draws while the replay waits between its moves.
  game.TapStock();
  const std::string changed = TableNow();
  ASSERT_TRUE(WaitForAutoplay(10));
  EXPECT_THAT(Errors(), Contains(HasText("move 3 of 8 does not fit: the table has changed since the replay began")));
  EXPECT_EQ(TableNow(), changed);
}

TEST_F(Replays, TheShippedFilesPlayBackToTheTablesTheyPromise) {
  game.Begin({.seed = 1});
  autoplay.RunToAlmostWin();
  ASSERT_TRUE(WaitForAutoplay());
  game.Settle();
  EXPECT_EQ(CardsInFoundations(), CardValue::kCount - kCardsLeftWhenAlmostWon);
  EXPECT_EQ(PlatformGameManager::GameStatus(), PlatformGameState::Playing);
  game.Screenshot("replay-almost-won");

  autoplay.RunToAutoWin();
  ASSERT_TRUE(WaitForAutoplay());
  game.Settle();
  EXPECT_TRUE(Compute::Instance()->CheckAutoWin());
  EXPECT_TRUE(game.Shown("Finish for me"));

  game.Tap("I'll play it out");
  autoplay.RunLastReplay();
  ASSERT_TRUE(WaitForAutoplay());
  EXPECT_THAT(Errors(), IsEmpty());
}

/// Records the shipped files afresh, and finds them the same as those the app ships.
TEST_F(Replays, TheShippedFilesAreWhatTheBotRecordsOnTheirSeeds) {
  std::map<QString, GameReplay> recorded;
  game.Begin({.seed = kAutoWinSeed});
  Deal(kAutoWinSeed, 1);
  PlayOut(true);
  ASSERT_TRUE(Compute::Instance()->CheckAutoWin());
  recorded[SolitaireReplay::kAutoWinFile] = SolitaireReplay::CurrentGame();

  game.Tap("I'll play it out");
  for (int step = 0; step < 200 && CardsInFoundations() < CardValue::kCount - kCardsLeftWhenAlmostWon; ++step) {
    game.FollowHint(GameDriver::Style::Tap);
  }
  recorded[SolitaireReplay::kAlmostWinFile] = SolitaireReplay::CurrentGame();

  Deal(kLastReplaySeed, 3);
  const RoutineHandle bot = Compute::Instance()->StartRoutine(SolitaireBot::BlindlyFollowHints(true, true, 1));
  ASSERT_TRUE(game.WaitUntil([&] { return !bot.IsRunning(); }, kLongestGame));
  recorded[SolitaireReplay::kLastReplayFile] = SolitaireReplay::CurrentGame();

  const QString output = qEnvironmentVariable("KELTRUM_RECORD_REPLAYS");
  for (const auto& [name, replay] : recorded) {
    if (!output.isEmpty()) replay.Write(QDir(output).filePath(name));
  }
  for (const auto& [name, replay] : recorded) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(Text(GameReplay::Read(":/replays/" + name)), Text(replay));
  }
}

}  // namespace
