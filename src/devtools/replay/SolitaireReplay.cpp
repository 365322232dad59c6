/*
 * Saves the running game as a replay and plays a replay back through the live game. PlayOutGame
 * first tries all moves on a ReplayTable, then deals again, and then keeps a second ReplayTable in
 * step with the real one. Before each record the two are compared, so a table that was changed
 * from outside stops the playback instead of receiving the wrong move.
 */
#include "devtools/replay/SolitaireReplay.h"

#include <QDir>
#include <QFile>

#include "devtools/autoplay/SolitaireBot.h"
#include "devtools/replay/ReplayTable.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "game/screen/PlayGameController.h"
#include "game/table/Compute.h"
#include "game/table/Config.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"

namespace SolitaireReplay {
namespace {

constexpr auto kShippedFolder = ":/replays";
constexpr double kHold = 0.25;
constexpr double kPause = 1;
constexpr double kRestBeforeOffer = 0.25;

Compute& GameModel() {
  Compute* compute = Compute::Instance();
  if (!compute || !Table::Instance()) throw Error("no game is loaded");
  return *compute;
}

bool LiveTableMatches(const ReplayTable& expected) {
  return expected.Matches(Compute::Instance()->GetBoard(), DrawCard::Instance()->Stock(),
                          DrawCard::Instance()->Waste());
}

QString AtMove(qsizetype number, qsizetype count, const QString& reason) {
  return Format("move {0} of {1} does not fit: {2}", number, count, reason);
}

/// The whole replay on a table of its own, so that a bad move stops it before anything is played.
void CheckAllMoves(const GameReplay& replay, const CardList& deal) {
  ReplayTable table(deal);
  for (qsizetype i = 0; i < replay.Moves.size(); ++i) {
    try {
      table.Play(replay.Moves[i]);
    } catch (const Error& error) {
      throw Error(AtMove(i + 1, replay.Moves.size(), error.Message()));
    }
  }
}

Routine DealAgain(CardList deal) {
  // Covered by a panel, the game would not deal.
  if (!Config::CanClickCards) throw Error("the table is covered; close what covers it and start the replay again");
  Table::Instance()->SetNextDeal(deal);
  PlayGameController::Instance()->NewGame();
  // The order on the table shows whether the new game took the deal. If it did not, the request is
  // withdrawn, so that it does not linger for a later game.
  if (Table::Instance()->DealtOrder() != deal) {
    Table::Instance()->SetNextDeal(std::nullopt);
    throw Error("the game did not deal again");
  }
  co_await Wait::Until([] { return !Table::Instance()->IsDealing() && Config::CanUseHint(); });
}

}  // namespace

QString SavedReplayPath() {
  return QDir(Application::DataPath()).filePath(kSavedFile);
}

QString ReplayPath(const QString& fileName) {
  const QString own = QDir(QDir(Application::DataPath()).filePath(kReplayFolder)).filePath(fileName);
  const QString shipped = QDir(kShippedFolder).filePath(fileName);
  // A player's own file wins over the shipped one. When neither exists the own path is returned,
  // so the error from Read names the place where a file can be put.
  return QFile::exists(own) || !QFile::exists(shipped) ? own : shipped;
}

GameReplay CurrentGame() {
  const Compute& compute = GameModel();
  return {Table::Instance()->DealtOrder(), compute.UndoRecords()};
}

void SaveReplay() {
  CurrentGame().Write(SavedReplayPath());
}

Routine PlayOutGame(QString replayPath) {
  // Called only for its check, so that a missing game is reported before the file is read.
  GameModel();
  const GameReplay replay = GameReplay::Read(replayPath);
  // Copied before the new deal, since a file without a deal is played on the one now on the table.
  const CardList deal = replay.Deal.isEmpty() ? Table::Instance()->DealtOrder() : replay.Deal;
  CheckAllMoves(replay, deal);
  co_await DealAgain(deal);

  ReplayTable expected(deal);
  const qsizetype count = replay.Moves.size();
  for (qsizetype i = 0; i < count; ++i) {
    const RecordedMove& move = replay.Moves[i];
    co_await Wait::Until(Config::CanUseHint);
    // Here expected still holds the table as it should be before this move; Play then takes it one
    // step on.
    if (!LiveTableMatches(expected)) throw Error(AtMove(i + 1, count, "the table has changed since the replay began"));
    // The tap for an earlier record has already turned these cards up, and another tap would draw
    // or recycle once too often. Two records for the last two cards therefore make one tap.
    if (expected.Play(move) == ReplayTable::Step::AlreadyDrawn) continue;
    // A record keeps the draw mode in which it was made, so that the replay's records come out as the file's.
    GameData::MODEDRAW = move.DrawMode;
    co_await SolitaireBot::PlayMove(move, kHold);
    co_await Wait::Seconds(kPause);
  }
}

Routine PlayUntilAutoWinAvailable() {
  // An Error from the playback leaves this routine here, so the offer appears only after a
  // complete replay.
  co_await PlayOutGame(ReplayPath(kAutoWinFile));
  co_await Wait::Seconds(kRestBeforeOffer);
  PlayGameController::Instance()->ShowAutoWin();
}

}  // namespace SolitaireReplay
