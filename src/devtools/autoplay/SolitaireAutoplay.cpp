#include "devtools/autoplay/SolitaireAutoplay.h"

#include "devtools/autoplay/SolitaireBot.h"
#include "devtools/replay/SolitaireReplay.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/table/Compute.h"
#include "game/table/Table.h"
#include "shell/alerts/Alert.h"

void SolitaireAutoplay::SaveReplay() {
  try {
    SolitaireReplay::SaveReplay();
    Console::Log("Saved the replay to " + SolitaireReplay::SavedReplayPath());
  } catch (const Error& error) {
    Fail("Saving the replay", error.Message());
  }
}

void SolitaireAutoplay::RunLastReplay() {
  Start(SolitaireReplay::PlayOutGame(SolitaireReplay::ReplayPath(SolitaireReplay::kLastReplayFile)), "The replay");
}

void SolitaireAutoplay::RunToAlmostWin() {
  Start(SolitaireReplay::PlayOutGame(SolitaireReplay::ReplayPath(SolitaireReplay::kAlmostWinFile)), "The replay");
}

void SolitaireAutoplay::RunToAutoWin() {
  Start(SolitaireReplay::PlayUntilAutoWinAvailable(), "The replay");
}

void SolitaireAutoplay::PlayUsingHintsTap() {
  Start(SolitaireBot::BlindlyFollowHints(true, false, 0), "The bot");
}

void SolitaireAutoplay::PlayUsingHintsDrag() {
  Start(SolitaireBot::BlindlyFollowHints(false, false, 0), "The bot");
}

void SolitaireAutoplay::PrintCardsInFlight() {
  const Table* table = Table::Instance();
  if (!table) return Fail("Counting the cards in flight", "no game is loaded");
  Console::Log(Format("There are {0} cards in flight from draw and {1} from touch",
                      table->GetNumCardsInFlightFromDrawing(), table->GetNumCardsInFlightFromTouch()));
  table->PrintCardsInFlight();
}

void SolitaireAutoplay::Start(Routine routine, const QString& what) {
  Compute* compute = Compute::Instance();
  if (!compute || !Table::Instance()) return Fail(what, "no game is loaded");
  _running.Stop();
  _running = compute->StartRoutine(ReportFailure(std::move(routine), what));
}

Routine SolitaireAutoplay::ReportFailure(Routine routine, QString what) {
  try {
    co_await std::move(routine);
  } catch (const CancelledError&) {
    throw;
  } catch (const Error& error) {
    Fail(what, error.Message());
  }
}

void SolitaireAutoplay::Fail(const QString& what, const QString& reason) {
  Console::Error(Format("{0} failed: {1}", what, reason));
  QString message = reason;
  if (!message.isEmpty()) message[0] = message[0].toUpper();
  Alert(what + " failed", message).SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON).Show();
}

#include "moc_SolitaireAutoplay.cpp"
