/*
 * Plays a list of hints as a chain: `ShowAllHint` flies one run out, and its tween puts the run
 * back and calls it again with the rest. Only views move; the board is merely read. `m_Hint` holds
 * the run that is out, which also makes `DrawCard` refuse to draw meanwhile.
 */
#include "game/table/HintDisplay.h"

#include "engine/motion/Tweens.h"
#include "game/screen/PlayGameController.h"
#include "game/settings/AudioController.h"
#include "game/table/Compute.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"

namespace {

// Behind a dragged run at -60, but in front of drawn cards at about -25.
constexpr double kHintDepth = -50;

}  // namespace

void HintDisplay::ShowHint() {
  PlayGameController::Instance()->ActiveHintButton(false);
  Compute::Instance()->HandleCheckHint();
}

void HintDisplay::HandleShowHint(const QList<Hint>& hints) {
  if (!hints.isEmpty()) {
    DrawCard::Instance()->resetDeck = false;
  } else if (Table::Instance()->HasLost()) {
    return;
  } else {
    DrawCard::Instance()->ShowHintDraw();
  }
  ShowAllHint(hints);
}

void HintDisplay::HideHint() {
  DrawCard::Instance()->TurnOffShowHint();
  // The chain is cut before the cards go back, or the next hint would still start.
  _next.Kill();
  SetDefaultCardHint();
}

void HintDisplay::ShowAllHint(QList<Hint> remaining) {
  if (remaining.isEmpty()) return PlayGameController::Instance()->ActiveHintButton(true);

  const Table& table = *Table::Instance();
  AudioController::Instance()->PlayShowHint();
  const Hint hint = remaining.takeFirst();
  const int destination = hint.ListDes.first();
  // On a column of 3, a run of two flies to the places 3 and 4, at depths -50 and -51.
  const int start = Compute::Instance()->GetBoard().Size(destination);
  m_Hint = hint.ListCard;
  for (int j = 0; j < m_Hint.size(); ++j) {
    Card& card = table.GetCard(m_Hint[j]);
    card.ShowHint();
    card.Place({card.Position().xy, kHintDepth - j});
    card.FlyTo({table.PlaceOf(destination, start + j).xy, kHintDepth - j}, Timings::kHintFlight,
               Card::Flight::Cosmetic);
  }
  _next = Tweens::After(this, Timings::kHintFlight, [this, remaining] {
    SetDefaultCardHint();
    ShowAllHint(remaining);
  });
}

void HintDisplay::SetDefaultCardHint() {
  // Emptying the list first ends the hint state and makes a repeated call harmless.
  for (const int value : std::exchange(m_Hint, {})) {
    Card& card = Table::Instance()->GetCard(value);
    card.HideHint();
    card.ChangePosition();
  }
}

#include "moc_HintDisplay.cpp"
