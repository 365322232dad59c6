/*
 * Tests replays at two levels, neither of which needs a running game scene: the JSON text that
 * GameReplay reads and writes, and ReplayTable, which plays recorded moves on a board, a stock and
 * a waste and refuses those that do not fit. The ReplayTable tests start from one fixed deal,
 * kDeal, and take most of their records from Draw and MoveOf. They play these in sequence on one
 * table, so a later expectation rests on the moves before it. Refusals are checked through
 * ErrorOf, which turns a thrown Error into its text.
 */
#include <QFile>
#include <QTemporaryDir>

#include "devtools/replay/GameReplay.h"
#include "devtools/replay/ReplayTable.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "game/rules/CardControl.h"
#include "support/Matchers.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using Step = ReplayTable::Step;
constexpr auto kOne = GameData::eModeDraw::OneCard;
constexpr auto kThree = GameData::eModeDraw::ThreeCard;

/// The cards in order of value: the ace of clubs alone in column 0, the ace of diamonds face up on the ace of spades in
/// column 1, and so on; the stock holds the 3 of hearts to the king of hearts, which is its top.
const CardList kDeal = CardControl::InitCardValue();

// Index stays at 0, so it is the column that marks this record as a draw. Records with a negative
// index are written out by hand in the tests.
RecordedMove Draw(CardList cards, GameData::eModeDraw mode = kOne) {
  return {
      .Index = 0, .Column = Column::kDrawRecord, .ColumnDes = Column::kDrawRecord, .ListCard = cards, .DrawMode = mode};
}

// The index is the card's place in its column, counted from 0 at the bottom: in the fresh deal,
// place 1 of column 1 is card 2, the ace of diamonds.
RecordedMove MoveOf(int column, int index, CardList cards, int destination) {
  return {.Index = index, .Column = column, .ColumnDes = destination, .ListCard = cards, .DrawMode = kOne};
}

// Only Error is caught, so another kind of exception still fails the test by itself. An action
// that throws nothing gives "no error", and a refusal that fails to come then shows up as a
// mismatch of texts.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.Message().toStdString();
  }
  return "no error";
}

TEST(GameReplay, AFileReadsBackAsTheReplayThatWroteItWithEachRecordsFieldsInOrder) {
  const GameReplay replay{kDeal, {MoveOf(0, 0, {0}, 7), Draw({51}), {.Index = -1, .Column = 11, .ListCard = {-1}}}};
  const QTemporaryDir folder;
  const QString path = folder.filePath("replay.json");
  replay.Write(path);

  EXPECT_EQ(GameReplay::Read(path).ToJson(), replay.ToJson());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const Json json = Json::parse(file.readAll().toStdString());
  std::vector<std::string> keys;
  // The order counts here: sorted by name, the keys would begin with "Column" and not with
  // "Index".
  for (const auto& [key, value] : json["Moves"][0].items()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("Index", "Column", "ColumnDes", "ListCard", "IsFlip", "DrawMode"));
  EXPECT_EQ(json["Moves"][2]["Index"], -1);
}

TEST(GameReplay, ATextThatIsNoReplayIsRefusedWithWhatIsWrong) {
  const std::string deal = Json(std::vector<int>(kDeal.begin(), kDeal.end())).dump();
  const auto withMove = [&](const std::string& move) { return "{\"Deal\": " + deal + ", \"Moves\": [" + move + "]}"; };
  const std::string good =
      R"({"Index": 0, "Column": 0, "ColumnDes": 7, "ListCard": [0], "IsFlip": false, "DrawMode": 0})";
  // Changes the first match of a text that must occur in the good record, as std::string::replace
  // throws when find has found nothing. The quotes keep a match exact: "Column": 0 with its
  // closing quote cannot hit "ColumnDes".
  const auto replace = [&](const std::string& from, const std::string& to) {
    std::string move = good;
    return withMove(move.replace(move.find(from), from.size(), to));
  };
  struct Case {
    std::string text;
    std::string reason;
  };
  // The cases go from the outside in: syntax, outer object, deal, list of moves, then the fields
  // of one record. Messages count moves from 1, so the only record is move 1. Card 52 is the first
  // number past the last card, 51.
  const std::vector<Case> cases = {
      {R"({"Deal": [1, 2)", "the text is not JSON"},
      {"[]", "the text is not one object"},
      {R"({"Deal": [0, 1, 2], "Moves": []})", R"("Deal" does not hold each of the 52 cards once)"},
      {"{\"Deal\": " + deal + "}", "the replay has no \"Moves\""},
      {"{\"Deal\": " + deal + ", \"Moves\": {}}", "\"Moves\" is not a list"},
      {withMove("7"), "move 1 is not a record"},
      {replace(R"("Index": 0)", R"("Index": "0")"), R"("Index" of move 1 is not a whole number)"},
      {replace("\"Column\": 0", "\"Column\": 0.5"), "\"Column\" of move 1 is not a whole number"},
      {replace("\"ColumnDes\": 7, ", ""), "move 1 has no \"ColumnDes\""},
      {replace("[0]", "[52]"), "\"ListCard\" of move 1 holds 52, which is no card"},
      {replace("false", "0"), "\"IsFlip\" of move 1 is neither true nor false"},
      {replace("\"DrawMode\": 0", "\"DrawMode\": 2"), "\"DrawMode\" of move 1 is neither 0"},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.text);
    EXPECT_THAT(ErrorOf([&] { GameReplay::FromJson(QByteArray::fromStdString(failure.text)); }),
                AllOf(HasSubstr("not a replay: "), HasSubstr(failure.reason)));
  }
  // The unchanged record has to pass, or the refusals above might come from the template and not
  // from the change made to it.
  EXPECT_NO_THROW(GameReplay::FromJson(QByteArray::fromStdString(withMove(good))));
  // A file of moves alone is played on the game in hand.
  EXPECT_TRUE(GameReplay::FromJson("{\"Moves\": [" + QByteArray::fromStdString(good) + "]}").Deal.isEmpty());
}

TEST(GameReplay, AMissingFileIsNamedInItsError) {
  EXPECT_EQ(ErrorOf([] { GameReplay::Read("/nonexistent/GameReplays/replay.json"); }),
            "no replay file at '/nonexistent/GameReplays/replay.json'");
}

TEST(ReplayTable, PlaysMovesAndDrawsAsTheGameDoes) {
  ReplayTable table(kDeal);
  // This move also empties column 0, which receives the king of clubs at the end of the test.
  EXPECT_EQ(table.Play(MoveOf(0, 0, {0}, 7)), Step::MoveCards);
  EXPECT_EQ(table.Play(MoveOf(1, 1, {2}, 8)), Step::MoveCards);
  EXPECT_EQ(table.GetBoard().columns[8], CardList({2}));
  EXPECT_EQ(table.GetBoard().cardFlip[1], 0) << "the ace of spades turned up";

  // A record with a negative index is a draw whatever its column says.
  EXPECT_EQ(table.Play({.Index = -1, .Column = 3, .DrawMode = kOne}), Step::TapStock);
  EXPECT_EQ(table.Waste(), CardList({51}));
  // Cards are listed in the order in which they are drawn, so 48 comes last, lies on top of the
  // waste and is the one that can be moved next.
  EXPECT_EQ(table.Play(Draw({50, 49, 48}, kThree)), Step::TapStock);
  EXPECT_EQ(table.Play(MoveOf(Column::kDRAW_STACK_COL_INDEX, 0, {48}, 0)), Step::MoveCards)
      << "the king of clubs from the waste's top to the empty column";
  EXPECT_EQ(table.Waste(), CardList({51, 50, 49}));
}

TEST(ReplayTable, AThreeCardDrawFromAShortStockIsOneTapForItsRecords) {
  ReplayTable table(kDeal);
  // A draw that names no cards is played without a check of what turns up. The stock begins with
  // the 24 cards 28 to 51; one single draw and seven of three take 22, which leaves 28 and 29.
  table.Play(Draw({}, kOne));
  for (int i = 0; i < 7; ++i) table.Play(Draw({}, kThree));
  ASSERT_EQ(table.Stock(), CardList({28, 29}));
  // The game records each of the last two cards on its own.
  EXPECT_EQ(table.Play(Draw({29}, kThree)), Step::TapStock);
  // The record before it has already taken both cards, so this one finds its card drawn and must
  // not tap the empty stock, which would turn it over.
  EXPECT_EQ(table.Play(Draw({28}, kThree)), Step::AlreadyDrawn);
  EXPECT_TRUE(table.Stock().isEmpty());
  EXPECT_EQ(table.Play({.Index = RecordedMove::kRecycle, .Column = 11, .ListCard = {-1}}), Step::TapStock);
  // Turning the waste over restores the order of the fresh deal, with 51 on top again.
  EXPECT_EQ(table.Stock(), CardControl::StockOf(kDeal));
}

TEST(ReplayTable, ARecordThatDoesNotFitTheTableIsRefusedAndChangesNothing) {
  ReplayTable table(kDeal);
  // Several cases below rely on this draw: it leaves 51 on top of the waste and 50 on top of the
  // stock. With four suits to a rank, 49 is the king of spades and 50 the king of diamonds.
  table.Play(Draw({51}));
  struct Case {
    RecordedMove move;
    std::string reason;
  };
  // Each record fails for its own reason. Moving {1, 2} from column 1 names the right cards in the
  // right place, for instance, but the ace of spades is still face down.
  const std::vector<Case> cases = {
      {MoveOf(13, 0, {0}, 7), "a move from column 13, which does not exist"},
      {MoveOf(0, 0, {0}, 11), "a move to column 11, which cannot take cards"},
      {MoveOf(0, 0, {0}, 0), "a move to column 0, which cannot take cards"},
      {MoveOf(0, 0, {}, 7), "a move that names no cards"},
      {MoveOf(0, 1, {0}, 7), "from place 1 of column 0, which does not hold them"},
      {MoveOf(1, 0, {1, 2}, 7), "which does not hold them face up there"},
      {MoveOf(1, 1, {3}, 7), "which does not hold them"},
      {MoveOf(0, 0, {0}, 1), "to column 1, which does not take them"},
      {MoveOf(Column::kDRAW_STACK_COL_INDEX, 0, {50}, 7), "from the waste, which does not show it on top"},
      {Draw({49}), "a draw of King of Spades, but the stock turns up King of Diamonds"},
      {{.Index = -1, .Column = 11, .ListCard = {-1}}, "a recycle, but the stock still holds cards"},
  };
  // Copies taken once, before the loop: a refusal that changed part of the table would fail its
  // own case and could not pass as the starting point of the next.
  const Board board = table.GetBoard();
  const CardList stock = table.Stock();
  const CardList waste = table.Waste();
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.reason);
    EXPECT_THAT(ErrorOf([&] { table.Play(failure.move); }), HasSubstr(failure.reason));
    EXPECT_TRUE(table.Matches(board, stock, waste));
  }
}

}  // namespace
