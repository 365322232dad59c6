/*
 * Plays moves on the live table through the same touch handlers for replays and for the bot. The
 * bot asks for a hint, waits until the display is over, plays the first hint through PlayMove()
 * and lets the cards land before the next round.
 */
#include "devtools/autoplay/SolitaireBot.h"

#include "devtools/replay/ReplayTable.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "framework/helpers/RandomHandler.h"
#include "framework/logging/ULog.h"
#include "framework/waits/WaitUntilWithTimeout.h"
#include "game/screen/PlayGameController.h"
#include "game/table/Compute.h"
#include "game/table/Config.h"
#include "game/table/Table.h"

namespace SolitaireBot {
namespace {

constexpr auto kTapStream = "tapRng";
constexpr double kDragHold = 0.25;
constexpr double kLongestHintDisplay = 10;
constexpr double kRestAfterHints = 0.5;
constexpr double kRestAfterDraw = 0.2;
constexpr double kRestAfterMove = 0.25;

bool AreCardsInFlight() {
  return Table::Instance()->GetNumCardsInFlightFromDrawing() > 0 ||
         Table::Instance()->GetNumCardsInFlightFromTouch() > 0;
}

// No hint means that the stock is drawn from, expressed as index -1 in the draw column. Otherwise
// the first hint goes to its first destination, so its list of destinations must not be empty.
RecordedMove FirstMoveOf(const QList<Hint>& hints) {
  if (hints.isEmpty()) return {.Index = -1, .Column = Column::kDrawRecord};
  const Hint& hint = hints.first();
  return {hint.Index, hint.Column, hint.ListDes.first(), hint.ListCard};
}

// The limit of 10 s runs in unscaled time. The logged time counts from the press, so it includes
// the frame before this wait.
Routine WatchHints(double pressedAt) {
  const auto complain = [pressedAt](double) {
    ULog::LogError(Format("timed out while waiting for hint to finish and cards to become clickable - waited {0:.2f} s",
                          Time::Now() - pressedAt));
  };
  co_await WaitUntilWithTimeout(Config::CanUseHint, complain, kLongestHintDisplay,
                                WaitUntilWithTimeout::TimeScale::UnscaledTime);
}

}  // namespace

// A stock draw ignores the hold time. Other moves need at least one card, and touch, drag and
// release must come in this order.
Routine PlayMove(RecordedMove move, double timeToHoldTap) {
  if (IsStockDraw(move)) {
    Console::Log("[replay] Draw card(s): " + DescribeCards(move.ListCard));
    GameData::MODEDRAW = move.DrawMode;
    Table::Instance()->DrawCard();
    co_return;
  }
  const QPointF destination = GameData::GetPositionColumn(move.ColumnDes);
  Compute::Instance()->HandleOnTouch(move.Column, move.Index, move.ListCard.first(),
                                     GameData::GetPositionColumn(move.Column));
  Compute::Instance()->HandleOnDrag(destination);
  Console::Log(
      Format("[replay] Move to col {0} from {1}: {2}", move.ColumnDes, move.Column, DescribeCards(move.ListCard)));
  co_await Wait::Seconds(timeToHoldTap);
  Compute::Instance()->HandleEndDrag(destination);
}

Routine BlindlyFollowHints(bool useTap, bool randomizeUsingDragTap, int tapRandomizedSeed) {
  RandomHandler::Replace(kTapStream, RandomHandler::Generator(tapRandomizedSeed));
  // Ends when the game is lost or can be finished automatically.
  while (!Table::Instance()->HasLost() && !Compute::Instance()->CheckAutoWin()) {
    if (randomizeUsingDragTap) useTap = RandomHandler::GetRandomInt(0, 2, kTapStream) == 0;
    co_await Wait::Until(Config::CanUseHint);

    const double pressedAt = Time::Now();
    PlayGameController::Instance()->Hint();
    co_await Wait::EndOfFrame();
    // A copy, to be compared with the current hints after the waits.
    const QList<Hint> hints = Compute::Instance()->Hints();
    co_await WatchHints(pressedAt);
    co_await Wait::Seconds(kRestAfterHints);
    // A touch or a new deal in the meantime has made them stale.
    if (hints != Compute::Instance()->Hints()) continue;

    co_await PlayMove(FirstMoveOf(hints), useTap ? 0 : kDragHold);
    // The next hint must be worked out from cards that have landed.
    co_await Wait::While(AreCardsInFlight);
    // With the rest after the hints, the fixed pauses add up to 0.5 + 0.25 + 0.25 = 1 s for a
    // dragged move, 0.75 s for a tapped one and 0.7 s for a draw.
    co_await Wait::Seconds(hints.isEmpty() ? kRestAfterDraw : kRestAfterMove);
  }
  Console::Log("Game finished");
}

}  // namespace SolitaireBot
