#include "RestingBench.h"

#include <fmt/format.h>

#include <QPointer>
#include <QQuickWindow>

#include <functional>
#include <list>
#include <optional>

#include "Figures.h"
#include "ProcessorTime.h"
#include "StreakWindowBench.h"
#include "Taps.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/core/Errors.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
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

/// A screen draws at most one picture a second more than what moves on it needs, and takes at most a point of a core
/// more than a screen that draws as often with nothing moving: the still table, or the same screen held still.
constexpr double kPicturesBeyondNeeds = 1;
constexpr double kProcessorBeyondStill = 1;
/// What motion may cost beyond its pictures: for each one, the items that moved are updated, and their geometry is
/// passed to the renderer again, which under a software renderer also redoes its own work on it. Kindle's idle loop on
/// the streak window took from 0.35 to 1 ms a picture of that, from run to run.
constexpr double kMotionMillisecondsPerPicture = 1.5;

/// A limit as the table prints it.
double Rounded(double limit) {
  return std::round(limit * 10) / 10;
}

RawImageUvScroller& DashboardPattern() {
  auto* scroller = Find::InChildren<RawImageUvScroller>(Scenes::Named("dashboard"));
  if (!scroller || !scroller->property("target").value<QQuickItem*>())
    throw Error("the dashboard has no scrolling pattern");
  return *scroller;
}

/// The dashboard's pattern moves by whole pixels of the screen, so it changes the screen at most as often as it
/// crosses a pixel along either axis.
double PatternStepsEachSecond() {
  const RawImageUvScroller& scroller = DashboardPattern();
  const auto* target = scroller.property("target").value<QQuickItem*>();
  const QRectF uv = scroller.UvRect();
  const QPointF speed = scroller.property("scrollSpeed").toPointF();
  const QTransform toWindow = target->itemTransform(nullptr, nullptr);
  const double ratio = target->window()->effectiveDevicePixelRatio();
  const double across = std::abs(speed.x()) * target->width() / uv.width() * std::abs(toWindow.m11()) * ratio;
  const double down = std::abs(speed.y()) * target->height() / uv.height() * std::abs(toWindow.m22()) * ratio;
  return across + down;
}

/// Gives a property of the screen another value for as long as it lives, so that what moves there holds still.
class Holding {
 public:
  Holding(QObject& object, const char* property, const QVariant& value)
      : _object(&object), _property(property), _was(object.property(property)) {
    object.setProperty(property, value);
  }
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;
  ~Holding() {
    if (_object) _object->setProperty(_property, _was);
  }

 private:
  QPointer<QObject> _object;
  const char* _property;
  QVariant _was;
};

/// Holds what moves on a screen for as long as the holdings live.
using Hold = std::function<std::list<Holding>()>;

/// The two rows of a screen, each beside the still table's figure.
void ReportRows(const std::string& screen, const Rest& rest, const Rest& stillTable, double picturesLimit,
                double processorLimit) {
  Figures::Report(fmt::format("pictures a second at rest, {}", screen), rest.picturesPerSecond, "/s",
                  Rounded(picturesLimit),
                  fmt::format("table {}", Figures::Measured(stillTable.picturesPerSecond, "/s")));
  Figures::Report(fmt::format("CPU at rest, {}", screen), rest.processor, "%", Rounded(processorLimit),
                  fmt::format("table {}", Figures::Measured(stillTable.processor, "%")));
}

/// A screen where nothing moves, against the still table.
void Report(const std::string& screen, const Rest& rest, const Rest& stillTable) {
  ReportRows(screen, rest, stillTable, kPicturesBeyondNeeds, stillTable.processor + kProcessorBeyondStill);
}

/// A screen where something moves, which needs `pictures` a second: at most one more than that, and beyond the same
/// screen with its motion held and drawn as often, a point of a core or what the motion may cost for as many pictures,
/// whichever is more. Under a software renderer the processor draws every picture, so what the pictures cost is the
/// held screen's figure; the rest is what the motion costs.
void Report(const std::string& screen, const Rest& rest, const Rest& held, const Rest& stillTable, double pictures,
            const std::string& moving) {
  // A millisecond of work in each second is a tenth of a point of a core.
  const double motion = kMotionMillisecondsPerPicture * rest.picturesPerSecond / 10;
  ReportRows(screen, rest, stillTable, pictures + kPicturesBeyondNeeds,
             held.processor + std::max(kProcessorBeyondStill, motion));
  Figures::Note("which moves", moving);
  Figures::Note("the same held still, drawn as often",
                fmt::format("{}, {}", Figures::Measured(held.processor, "%"),
                            Figures::Measured(held.picturesPerSecond, "pictures/s")));
}

/// Pictures and processor time over stretches of real time.
struct Tally {
  double seconds = 0;
  qsizetype pictures = 0;
  double processorSeconds = 0;

  Rest AsRest() const {
    return {.picturesPerSecond = double(pictures) / seconds, .processor = processorSeconds / seconds * 100};
  }
};

/// Adds `seconds` from now to `tally`; with `picturesPerSecond`, the window is drawn again as often as that asks.
Task<> Count(TimedApplication* qt, double seconds, Tally* tally, std::optional<double> picturesPerSecond) {
  QQuickWindow* window = Stage::Get()->window();
  const double processorBefore = ProcessorTime::OfProcessTree();
  const double start = Milliseconds();
  for (double elapsed = 0; elapsed < seconds; elapsed = (Milliseconds() - start) / 1000) {
    if (picturesPerSecond && double(qt->PicturesSince(start)) < elapsed * *picturesPerSecond) window->update();
    co_await Wait::NextFrame();
  }
  tally->seconds += (Milliseconds() - start) / 1000;
  tally->pictures += qt->PicturesSince(start);
  tally->processorSeconds += ProcessorTime::OfProcessTree() - processorBefore;
}

struct MovingAndHeld {
  Rest moving;
  Rest held;
};

/// The screen as it is, and held by `hold` while it is drawn as often as it was meanwhile, in turns of a few seconds,
/// so that whatever else the machine does weighs on both alike.
Task<MovingAndHeld> MeasureAgainstHeld(TimedApplication* qt, Hold hold) {
  constexpr int kTurns = 5;
  const double turn = kRestSeconds / kTurns;
  Tally moving;
  Tally held;
  for (int round = 0; round < kTurns; ++round) {
    co_await Count(qt, turn, &moving, std::nullopt);
    const std::list<Holding> holdings = hold();
    co_await Count(qt, turn, &held, moving.AsRest().picturesPerSecond);
  }
  co_return MovingAndHeld{.moving = moving.AsRest(), .held = held.AsRest()};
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
  const auto [rest, held] = co_await MeasureAgainstHeld(qt, [] {
    std::list<Holding> holdings;
    holdings.emplace_back(DashboardPattern(), "scrollSpeed", QPointF());
    return holdings;
  });
  Report("dashboard", rest, held, stillTable, steps, fmt::format("pattern, {}", Figures::Measured(steps, "steps/s")));
}

Task<> MeasureAccountView(TimedApplication* qt, Rest stillTable) {
  Taps::Tap(*Taps::Shown({"Account Button"}));
  co_await Arrive(UIController::View::Account);
  // The dashboard's felt shows around its cards and holds still.
  Report("account view", co_await MeasureRest(qt), stillTable);
  co_await BackToDashboard();
}

Task<> MeasureCashOutView(TimedApplication* qt, Rest stillTable) {
  DashboardManager::Instance()->OnCashoutButtonPressed();
  co_await Arrive(UIController::View::CashOut);
  co_await Wait::Until([] { return Taps::Shown({"Sign in to cash out"}) != nullptr; });
  Report("cash-out view, signed out", co_await MeasureRest(qt), stillTable);
  co_await BackToDashboard();
}

Task<> MeasureNotificationCentre(TimedApplication* qt, Rest stillTable) {
  const auto isShown = std::make_shared<bool>(false);
  NotificationCenterManager::BecameVisible.Subscribe(Owner::App(), [isShown] { *isShown = true; });
  Taps::Tap(*Taps::Shown({"Notification Centre Button"}));
  co_await Wait::Until([isShown] { return *isShown; });
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  // Its scrim lets the dashboard show, dimmed and still, beside its window.
  Report("notification centre", co_await MeasureRest(qt), stillTable);
  DashboardCentre()->OnCloseNotificationCenterButtonPressed();
  co_await Wait::Until([] { return !DashboardCentre()->IsNotificationCenterVisible(); });
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
}

/// Its animators, which its ways out wait for.
std::list<Holding> HoldTheStreakWindow() {
  const QQuickItem* window = Find::OfType<StreakWindow>()->Item();
  std::list<Holding> holdings;
  for (Animator* animator : Find::AllOfType<Animator>()) {
    if (SceneObject::IsWithin(animator->Item(), window)) holdings.emplace_back(*animator, "speed", 0.0);
  }
  return holdings;
}

Task<> MeasureStreakWindowAtRest(TimedApplication* qt, Rest stillTable) {
  co_await OpenStreakWindow(qt);
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  // Kindle breathes and flickers smoothly, in every frame, and the countdowns tick once a second.
  const auto [rest, held] = co_await MeasureAgainstHeld(qt, HoldTheStreakWindow);
  Report("streak window", rest, held, stillTable, Time::TargetFrameRate() + 1, "Kindle, each frame");
  co_await CollectAndCloseStreakWindow();
}

}  // namespace

Task<Rest> MeasureRest(TimedApplication* qt) {
  Tally rest;
  co_await Count(qt, kRestSeconds, &rest, std::nullopt);
  co_return rest.AsRest();
}

Task<> MeasureRestingScreens(TimedApplication* qt, Rest stillTable) {
  co_await MeasureDashboard(qt, stillTable);
  co_await MeasureAccountView(qt, stillTable);
  co_await MeasureCashOutView(qt, stillTable);
  co_await MeasureNotificationCentre(qt, stillTable);
  co_await MeasureStreakWindowAtRest(qt, stillTable);
}
