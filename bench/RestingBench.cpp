#include "RestingBench.h"

#include <fmt/format.h>

#include <QPointer>
#include <QQuickWindow>

#include <list>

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
/// more than the still table besides what its pictures cost.
constexpr double kPicturesBeyondNeeds = 1;
constexpr double kProcessorBeyondStillTable = 1;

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

/// What moves on a screen: what it is, the pictures a second that it needs, and what each picture of that screen
/// costs on this machine, in points of a core.
struct Motion {
  std::string what;
  double pictures = 0;
  double processorForEachPicture = 0;
};

/// At most one picture a second more than what moves on the screen needs, and at most a point of a core more than the
/// still table besides what the pictures drawn cost.
void Report(const std::string& screen, const Rest& rest, const Rest& stillTable, const Motion& motion = {}) {
  Figures::Report(fmt::format("pictures a second at rest, {}", screen), rest.picturesPerSecond, "/s",
                  Rounded(motion.pictures + kPicturesBeyondNeeds),
                  fmt::format("table {}", Figures::Measured(stillTable.picturesPerSecond, "/s")));
  // The pictures are held to what the screen needs above; here what it does besides drawing them.
  const double drawing = rest.picturesPerSecond * motion.processorForEachPicture;
  Figures::Report(fmt::format("CPU at rest, {}", screen), rest.processor, "%",
                  Rounded(stillTable.processor + kProcessorBeyondStillTable + drawing),
                  fmt::format("table {}", Figures::Measured(stillTable.processor, "%")));
  if (motion.what.empty()) return;
  Figures::Note("which moves", motion.what);
  Figures::Note("what a picture of the screen costs, each a second",
                Figures::Measured(motion.processorForEachPicture, "% of a core"));
}

/// Under a software renderer the processor draws every picture, and what one costs depends on the screen and on how
/// often it is drawn. So the screen, with what moves there held still, is measured once as it rests and once drawn
/// again `picturesPerSecond` times a second.
Task<double> MeasurePictureCost(TimedApplication* qt, double picturesPerSecond) {
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  const Rest still = co_await MeasureRest(qt);
  QQuickWindow* window = Stage::Get()->window();
  const double processorBefore = ProcessorTime::OfProcessTree();
  const double start = Milliseconds();
  for (double elapsed = 0; elapsed < kRestSeconds; elapsed = (Milliseconds() - start) / 1000) {
    if (double(qt->PicturesSince(start)) < elapsed * picturesPerSecond) window->update();
    co_await Wait::NextFrame();
  }
  const double seconds = (Milliseconds() - start) / 1000;
  const double pictures = double(qt->PicturesSince(start)) / seconds - still.picturesPerSecond;
  const double processor = (ProcessorTime::OfProcessTree() - processorBefore) / seconds * 100 - still.processor;
  if (pictures < 1) throw Error("a screen held still drew no more pictures when asked to");
  co_return processor / pictures;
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
  const Rest rest = co_await MeasureRest(qt);
  const Holding pattern(DashboardPattern(), "scrollSpeed", QPointF());
  const double cost = co_await MeasurePictureCost(qt, rest.picturesPerSecond);
  Report("dashboard", rest, stillTable,
         {.what = fmt::format("pattern, {}", Figures::Measured(steps, "steps/s")),
          .pictures = steps,
          .processorForEachPicture = cost});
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

/// With its animators held, which its ways out then wait for.
Task<double> MeasureHeldStreakWindow(TimedApplication* qt, double picturesPerSecond) {
  const QQuickItem* window = Find::OfType<StreakWindow>()->Item();
  std::list<Holding> animators;
  for (Animator* animator : Find::AllOfType<Animator>()) {
    if (SceneObject::IsWithin(animator->Item(), window)) animators.emplace_back(*animator, "speed", 0.0);
  }
  co_return co_await MeasurePictureCost(qt, picturesPerSecond);
}

Task<> MeasureStreakWindowAtRest(TimedApplication* qt, Rest stillTable) {
  co_await OpenStreakWindow(qt);
  co_await Wait::Seconds(kSettleSeconds, TimeBase::Real);
  // Kindle breathes and flickers smoothly, in every frame, and the countdowns tick once a second.
  const double pictures = Time::TargetFrameRate() + 1;
  const Rest rest = co_await MeasureRest(qt);
  const double cost = co_await MeasureHeldStreakWindow(qt, rest.picturesPerSecond);
  Report("streak window", rest, stillTable,
         {.what = "Kindle, each frame", .pictures = pictures, .processorForEachPicture = cost});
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
