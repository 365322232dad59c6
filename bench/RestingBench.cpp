#include "RestingBench.h"

#include <fmt/format.h>

#include "Figures.h"
#include "ProcessorTime.h"
#include "StreakWindowBench.h"
#include "Taps.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/navigation/UIController.h"
#include "ui/widgets/RawImageUvScroller.h"

namespace {

constexpr double kRestSeconds = 10;
/// For a view's entrance and whatever it plays as it arrives.
constexpr double kSettleSeconds = 2;

/// A screen draws at most one picture a second more than what moves on it needs, and a screen where nothing moves
/// takes at most a point of a core more than the still table. Each picture drawn is allowed 0.8 of a point; under a
/// software renderer a picture of the whole window costs nearer three, so screens that move miss there.
constexpr double kPicturesBeyondNeeds = 1;
constexpr double kProcessorBeyondStillTable = 1;
constexpr double kProcessorForEachPicture = 0.8;

/// A limit as the table prints it.
double Rounded(double limit) {
  return std::round(limit * 10) / 10;
}

/// The dashboard's pattern moves by whole pixels of the screen, so it changes the screen at most as often as it
/// crosses a pixel along either axis.
double PatternStepsEachSecond() {
  const auto* scroller = Find::InChildren<RawImageUvScroller>(Scenes::Named("dashboard"));
  const auto* target = scroller ? scroller->property("target").value<QQuickItem*>() : nullptr;
  if (!target) throw Error("the dashboard has no scrolling pattern");
  const QRectF uv = scroller->UvRect();
  const QPointF speed = scroller->property("scrollSpeed").toPointF();
  const QTransform toWindow = target->itemTransform(nullptr, nullptr);
  const double ratio = target->window()->effectiveDevicePixelRatio();
  const double across = std::abs(speed.x()) * target->width() / uv.width() * std::abs(toWindow.m11()) * ratio;
  const double down = std::abs(speed.y()) * target->height() / uv.height() * std::abs(toWindow.m22()) * ratio;
  return across + down;
}

std::string PatternNote(double steps) {
  return fmt::format("pattern, {}", Figures::Measured(steps, "steps/s"));
}

/// Against what moves on the screen, which needs `pictures` a second: at most one more than that, and at most a point
/// of a core more than the still table besides what those pictures cost.
void Report(const std::string& screen, const Rest& rest, const Rest& stillTable, double pictures,
            const std::string& moving) {
  const std::string table = fmt::format("table {}", Figures::Measured(stillTable.picturesPerSecond, "/s"));
  Figures::Report(fmt::format("pictures a second at rest, {}", screen), rest.picturesPerSecond, "/s",
                  Rounded(pictures + kPicturesBeyondNeeds), table);
  Figures::Report(fmt::format("CPU at rest, {}", screen), rest.processor, "%",
                  Rounded(stillTable.processor + kProcessorBeyondStillTable + pictures * kProcessorForEachPicture),
                  fmt::format("table {}", Figures::Measured(stillTable.processor, "%")));
  if (!moving.empty()) Figures::Note("which moves", moving);
}

UIView* ViewOf(UIController::View view) {
  return UIController::Instance() ? UIController::Instance()->GetUIView(view) : nullptr;
}

Task<> Arrive(UIController::View view) {
  co_await Wait::Until([view] {
    const UIView* shown = ViewOf(view);
    return shown && shown->GetVisibility() == UIView::Visibility::Visible;
  });
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
}

Task<> BackToDashboard() {
  UIController::Instance()->ToDashboard();
  co_await Wait::Until([] { return UIController::Instance()->IsViewingDashboard(); });
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
}

NotificationCenterManager* DashboardCentre() {
  return Find::InChildren<NotificationCenterManager>(Scenes::Named("dashboard"), Find::Inactive::Include);
}

/// Nothing over it, and the streak panel in its place.
bool IsBareDashboard() {
  const NotificationCenterManager* centre = DashboardCentre();
  return UIController::Instance()->IsViewingDashboard() && centre && !centre->IsNotificationCenterVisible() &&
         Taps::Shown({"Streak Panel"});
}

Task<> MeasureDashboard(TimedApplication* qt, Rest stillTable) {
  // The messages that greet a player pop up one after another; a player closes them.
  while (!IsBareDashboard()) {
    if (QQuickItem* close = Taps::Shown({"Notification Centre Popup Close"})) Taps::Tap(*close);
    co_await Wait::Seconds(0.5, TimeBase::Real);
  }
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  const double steps = PatternStepsEachSecond();
  Report("dashboard", co_await MeasureRest(qt), stillTable, steps, PatternNote(steps));
}

Task<> MeasureAccountView(TimedApplication* qt, Rest stillTable) {
  Taps::Tap(*Taps::Shown({"Account Button"}));
  co_await Arrive(UIController::View::Account);
  // The dashboard's felt shows around its cards and holds still.
  Report("account view", co_await MeasureRest(qt), stillTable, 0, "");
  co_await BackToDashboard();
}

Task<> MeasureCashOutView(TimedApplication* qt, Rest stillTable) {
  DashboardManager::Instance()->OnCashoutButtonPressed();
  co_await Arrive(UIController::View::CashOut);
  co_await Wait::Until([] { return Taps::Shown({"Sign in to cash out"}) != nullptr; });
  Report("cash-out view, signed out", co_await MeasureRest(qt), stillTable, 0, "");
  co_await BackToDashboard();
}

Task<> MeasureNotificationCentre(TimedApplication* qt, Rest stillTable) {
  const auto isShown = std::make_shared<bool>(false);
  NotificationCenterManager::BecameVisible.Subscribe(Owner::App(), [isShown] { *isShown = true; });
  Taps::Tap(*Taps::Shown({"Notification Centre Button"}));
  co_await Wait::Until([isShown] { return *isShown; });
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  // Its scrim lets the dashboard show, dimmed and still, beside its window.
  Report("notification centre", co_await MeasureRest(qt), stillTable, 0, "");
  DashboardCentre()->OnCloseNotificationCenterButtonPressed();
  co_await Wait::Until([] { return !DashboardCentre()->IsNotificationCenterVisible(); });
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
}

Task<> MeasureStreakWindowAtRest(TimedApplication* qt, Rest stillTable) {
  co_await OpenStreakWindow(qt);
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  // Kindle breathes and flickers smoothly, in every frame, and the countdowns tick once a second.
  const double frames = Time::TargetFrameRate();
  Report("streak window", co_await MeasureRest(qt), stillTable, frames + 1, "Kindle, each frame");
  co_await CollectAndCloseStreakWindow();
}

}  // namespace

Task<Rest> MeasureRest(TimedApplication* qt) {
  const double processorBefore = ProcessorTime::OfProcessTree();
  const double start = Milliseconds();
  co_await Wait::Seconds(kRestSeconds, TimeBase::Real);
  const double seconds = (Milliseconds() - start) / 1000;
  co_return Rest{.picturesPerSecond = double(qt->PicturesSince(start)) / seconds,
                 .processor = (ProcessorTime::OfProcessTree() - processorBefore) / seconds * 100};
}

Task<> MeasureRestingScreens(TimedApplication* qt, Rest stillTable) {
  co_await MeasureDashboard(qt, stillTable);
  co_await MeasureAccountView(qt, stillTable);
  co_await MeasureCashOutView(qt, stillTable);
  co_await MeasureNotificationCentre(qt, stillTable);
  co_await MeasureStreakWindowAtRest(qt, stillTable);
}
