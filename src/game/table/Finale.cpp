/*
 * Ends a game in two independent steps. The automatic finish gathers the cards not yet on a
 * foundation, sets the model to its completed state and lets the views fly after it. The win
 * animation runs at its own frame rate, with a coroutine beside it that stops it if it lasts too
 * long. The normal rate returns through the event that `OnStart` subscribes to.
 */
#include "game/table/Finale.h"

#include "engine/motion/Tweens.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "game/settings/AudioController.h"
#include "game/table/CardMover.h"
#include "game/table/Compute.h"
#include "game/table/DrawCard.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"

namespace {

/// Above this time scale frames are too coarse for the watchdog to go by game time.
constexpr double kFastTimeScale = 5;
constexpr double kWatchdogGrace = 0.25;

}  // namespace

void Finale::RunAutoWin(std::function<void()> onFinished) {
  Table& table = *Table::Instance();
  Compute& compute = *Compute::Instance();
  // A held run goes back and a pending landing is dropped first, so that neither acts on the board
  // once it has been completed.
  compute.CancelDrag();
  CardMover::Instance()->Reset();
  DrawCard::Instance()->TurnOffShowHint();

  CardList remaining = DrawCard::Instance()->GetListCardDraw();
  for (const int column : Column::kTableau) remaining << compute.GetBoard().columns[column];
  std::ranges::sort(remaining);
  // The cards and the suits' foundations must both be read before the model is cleared on the next
  // line.
  const auto foundations = Rule::FoundationsBySuit(compute.GetBoard());
  compute.ClearNumberColumns();

  // All leave together; lower cards are faster, and higher ones end up in front.
  double longest = Timings::FinishFlight(-1);
  for (int k = 0; k < remaining.size(); ++k) {
    Card& card = table.GetCard(remaining[k]);
    card.Open();
    card.Assign(foundations[CardValue::Suit(card.Value())], CardValue::Rank(card.Value()));
    longest = Timings::FinishFlight(k);
    card.FlyTo(card.Home(), longest, Card::Flight::Moving);
    AudioController::Instance()->PlaySoundSortCard();
  }
  // With no cards left to fly, `longest` keeps its starting value, so `onFinished` is still called
  // after a wait.
  _finish = Tweens::After(this, longest + Timings::kAfterFinish, std::move(onFinished));
}

void Finale::ShowAnimationWin() {
  Table& table = *Table::Instance();
  table.SortOrderDescending();
  Time::SetTargetFrameRate(Timings::kWinFrameRate);
  WatchWinAnimation().Start(table.ThisDeal());
  _rectangleWinAnimation.Play(table.AllCards());
}

void Finale::StopAnimation() {
  // Killing the tween also drops the `onFinished` call that waits in it.
  _finish.Kill();
  _rectangleWinAnimation.StopAnimation();
}

void Finale::OnStart() {
  RectangleWinAnimation::OnAnimationFinished.Subscribe(this, &Finale::OnWinRectangleFinished);
}

Routine Finale::WatchWinAnimation() {
  co_await Wait::NextFrame();
  co_await Wait::Seconds(Timings::kWinWatchdog);
  if (Time::Scale() > kFastTimeScale) {
    co_await Wait::Seconds(1, TimeBase::Real);
  } else {
    // The grace grows with the time scale: at scale 2 it is 0.5 seconds of game time, at 0.5 it
    // stays at 0.25.
    co_await Wait::Seconds(kWatchdogGrace * std::max(Time::Scale(), 1.0));
  }
  if (!_rectangleWinAnimation.IsPlaying()) co_return;
  ULog::LogError("win animation playing too long, maybe nullref");
  _rectangleWinAnimation.StopAnimation();
}

void Finale::OnWinRectangleFinished() {
  Time::SetTargetFrameRate(Timings::kFrameRate);
}

#include "moc_Finale.cpp"
