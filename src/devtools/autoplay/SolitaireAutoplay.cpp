/*
 * Starts recorded games or the hint-following bot on the loaded table and reports what goes wrong.
 * The run methods build a routine and pass it to Start(), which replaces the one started before.
 * Errors at the start and errors during the run both end in Fail(), which logs them and shows an
 * alert.
 */
#include "devtools/autoplay/SolitaireAutoplay.h"

#include "devtools/autoplay/SolitaireBot.h"
#include "devtools/replay/SolitaireReplay.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/table/Compute.h"
#include "game/table/Table.h"
#include "shell/alerts/Alert.h"

bool SolitaireAutoplay::SaveReplay() {
  try {
    SolitaireReplay::SaveReplay();
    Console::Log("Saved the replay to " + SolitaireReplay::SavedReplayPath());
    return true;
  } catch (const Error& error) {
    return Fail("Saving the replay", error.Message());
  }
}

bool SolitaireAutoplay::RunLastReplay() {
  return Start(SolitaireReplay::PlayOutGame(SolitaireReplay::ReplayPath(SolitaireReplay::kLastReplayFile)),
               "The replay");
}

bool SolitaireAutoplay::RunToAlmostWin() {
  return Start(SolitaireReplay::PlayOutGame(SolitaireReplay::ReplayPath(SolitaireReplay::kAlmostWinFile)),
               "The replay");
}

bool SolitaireAutoplay::RunToAutoWin() {
  return Start(SolitaireReplay::PlayUntilAutoWinAvailable(), "The replay");
}

bool SolitaireAutoplay::PlayUsingHintsTap() {
  // The seed 0 has no effect on the play, because the random choice between tap and drag is off.
  return Start(SolitaireBot::BlindlyFollowHints(true, false, 0), "The bot");
}

bool SolitaireAutoplay::PlayUsingHintsDrag() {
  return Start(SolitaireBot::BlindlyFollowHints(false, false, 0), "The bot");
}

bool SolitaireAutoplay::PrintCardsInFlight() {
  const Table* table = Table::Instance();
  if (!table) return Fail("Counting the cards in flight", "no game is loaded");
  Console::Log(Format("There are {0} cards in flight from draw and {1} from touch",
                      table->GetNumCardsInFlightFromDrawing(), table->GetNumCardsInFlightFromTouch()));
  table->PrintCardsInFlight();
  return true;
}

// Stops the previous routine first, so that two do not move cards on the same table. True means
// only that the routine was started; a later failure arrives through ReportFailure().
bool SolitaireAutoplay::Start(Routine routine, const QString& what) {
  Compute* compute = Compute::Instance();
  if (!compute || !Table::Instance()) return Fail(what, "no game is loaded");
  _running.Stop();
  _running = compute->StartRoutine(ReportFailure(std::move(routine), what));
  return true;
}

// Both parameters are taken by value, since the coroutine outlives the call that made it.
Routine SolitaireAutoplay::ReportFailure(Routine routine, QString what) {
  try {
    co_await std::move(routine);
  } catch (const CancelledError&) {
    // A stopped routine is no failure, so no alert is shown.
    throw;
  } catch (const Error& error) {
    Fail(what, error.Message());
  }
}

bool SolitaireAutoplay::Fail(const QString& what, const QString& reason) {
  Console::Error(Format("{0} failed: {1}", what, reason));
  QString message = reason;
  // Indexing needs a first character. The alert shows "No game is loaded" where the console has
  // "no game is loaded".
  if (!message.isEmpty()) message[0] = message[0].toUpper();
  Alert(what + " failed", message).SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON).Show();
  return false;
}

#include "moc_SolitaireAutoplay.cpp"
