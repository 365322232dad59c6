/*
 * Checks that each completion method of LoadingAnimation logs one line and raises its matching
 * static event, and that subscriptions are counted one by one. The first test walks a table of
 * method, event and line; the second uses listeners that count what they hear and can unsubscribe
 * from within the call.
 */
#include "accounts/animation/LoadingAnimation.h"
#include "support/Driver.h"

using testing::ElementsAre;

namespace {

using Operation = void (LoadingAnimation::*)();

struct Mark {
  Operation operation;
  LoadingAnimation::LoadingAnimationEvent* event;
  const char* line;
};

// Each row ties a method to the event and the console line it must produce; the test refers to
// rows by index, so a new method needs only a new row.
const Mark kMarks[] = {
    {&LoadingAnimation::VerifiedAnimationDone, &LoadingAnimation::OnVerifiedAnimationDone,
     "LoadingAnimation: Verified animation is done."},
    {&LoadingAnimation::ProcesingKeltrumAnimationDone, &LoadingAnimation::OnProcessingAnimationKeltrumShown,
     "LoadingAnimation: Keltrum animation is done."},
    {&LoadingAnimation::ProcessingAnimationDone, &LoadingAnimation::OnProcessingAnimationDone,
     "LoadingAnimation: Processing animation is done."},
    {&LoadingAnimation::CashOutCompleteAnimationShown, &LoadingAnimation::OnCashOutCompleteAnimationShown,
     "LoadingAnimation: Cash out complete animation is done."},
    {&LoadingAnimation::StaminaPopupAnimationDone, &LoadingAnimation::OnStaminaPopupAnimationDone,
     "LoadingAnimation: Stamina popup animation is done."},
    {&LoadingAnimation::StaminaAnimationDone, &LoadingAnimation::OnStaminaAnimationDone,
     "LoadingAnimation: Stamina animation is done."},
    {&LoadingAnimation::SplashAnimationDone, &LoadingAnimation::OnSplashAnimationDone,
     "LoadingAnimation: Splash animation is done."},
};

/// Listens the way the screens do: it may leave as it hears the event.
struct Listener : QObject {
  int heard = 0;
  bool leavesOnHearing = false;

  void Hear() {
    ++heard;
    if (leavesOnHearing) LoadingAnimation::OnSplashAnimationDone.Unsubscribe(this, &Listener::Hear);
  }
};

TEST(LoadingAnimation, EachMarkWritesItsLineAndRaisesOnlyItsOwnEvent) {
  Driver app;
  auto* clips = Find::On<LoadingAnimation>(app.Instantiate("Item { LoadingAnimation {} }"));
  QList<int> raised;
  // Every event in the table is subscribed before any method runs, and each handler adds its own
  // row's index, so a method that raised a wrong or second one would show in the list.
  for (int i = 0; i < std::ssize(kMarks); ++i) kMarks[i].event->Subscribe(Owner::App(), [&, i] { raised << i; });

  for (int i = 0; i < std::ssize(kMarks); ++i) {
    app.ClearConsole();
    raised.clear();
    (clips->*kMarks[i].operation)();
    EXPECT_THAT(raised, ElementsAre(i)) << kMarks[i].line;
    EXPECT_THAT(app.ConsoleLines(), ElementsAre(kMarks[i].line));
  }
}

TEST(LoadingAnimation, AListenerHearsOncePerSubscriptionAndMayLeaveWhileItHears) {
  Driver app;
  auto* clips = Find::On<LoadingAnimation>(app.Instantiate("Item { LoadingAnimation {} }"));
  // Raised before this test subscribes, so it must not count for the listeners added later.
  clips->SplashAnimationDone();

  Listener twice;
  Listener once;
  once.leavesOnHearing = true;
  for (Listener* listener : {&twice, &twice, &once}) {
    LoadingAnimation::OnSplashAnimationDone.Subscribe(listener, &Listener::Hear);
  }
  clips->SplashAnimationDone();
  EXPECT_EQ(twice.heard, 2);
  // Takes away one of the two subscriptions, so the next raise adds one: 2 becomes 3.
  LoadingAnimation::OnSplashAnimationDone.Unsubscribe(&twice, &Listener::Hear);
  // Another object on another animation raises the same event.
  Find::On<LoadingAnimation>(app.Instantiate("Item { LoadingAnimation {} }"))->SplashAnimationDone();
  EXPECT_EQ(twice.heard, 3);
  EXPECT_EQ(once.heard, 1);
}

}  // namespace
