#include <QTest>

#include "cashout/CashOutApp.h"
#include "engine/video/VideoPlayer.h"
#include "roads/CentreSteps.h"
#include "roads/StreakWindowSteps.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"
#include "ui/widgets/RawImageUvScroller.h"

namespace {

QPointF PatternPlace() {
  return Find::OfType<RawImageUvScroller>()->Copy()->position();
}

bool IsWhole(QPointF place) {
  return place.x() == std::round(place.x()) && place.y() == std::round(place.y());
}

bool IsViewing(UIController::View view) {
  const UIView* shown = UIController::Instance()->GetUIView(view);
  return shown && shown->GetVisibility() == UIView::Visibility::Visible;
}

/// The pictures drawn over a few frames. Qt asks for each on a short timer of its own, which real time lets run.
int PicturesOverFrames(Driver& app) {
  int pictures = 0;
  const QObject counting;
  QObject::connect(&app.Window(), &QQuickWindow::afterRendering, &counting, [&] { ++pictures; });
  for (int frame = 0; frame < 20; ++frame) {
    app.Step();
    QTest::qWait(20);
  }
  return pictures;
}

/// A signed-in player's dashboard, under its opaque cash-out view and its streak window.
TEST(DashboardRest, ThePatternStepsByWholePixelsAndRestsWithTheClipOnlyWhileAViewHidesThem) {
  CashOutApp cashOut({.driver = {.draws = true}});
  Driver& app = cashOut.app;
  std::vector<QPointF> path;
  for (int frame = 0; frame < 60; ++frame) {
    app.Step();
    path.push_back(PatternPlace());
  }
  EXPECT_TRUE(std::ranges::all_of(path, IsWhole)) << "the screen changes only when the pattern has gone a pixel";
  EXPECT_NE(path.front(), path.back());

  cashOut.Open();
  app.Step();
  const QPointF held = PatternPlace();
  app.Advance(3);
  EXPECT_EQ(PatternPlace(), held);
  EXPECT_EQ(PicturesOverFrames(app), 0) << "nothing that shows has changed";
  app.Screenshot("dashboard-rests-under-cash-out");
  app.Tap("Cash Out Close");
  ASSERT_TRUE(app.WaitUntil([] { return UIController::Instance()->IsViewingDashboard(); }));
  app.Advance(0.5);
  EXPECT_LE(QLineF(PatternPlace(), held).length(), 4) << "on from where it rested";

  // The dashboard stays active beneath the streak window, and so does its clip.
  VideoPlayer* clip = Find::InChildren<VideoPlayer>(Find::Named("Polaroid Ad"));
  ASSERT_TRUE(clip && clip->IsPrepared());
  ASSERT_TRUE(app.Shown("Streak Panel"));
  app.Tap("Streak Panel");
  ASSERT_TRUE(app.WaitUntil([&] { return StreakWindowSteps::IsWindowReady(app); }));
  app.Step();
  clip->Play();
  EXPECT_FALSE(clip->IsPlaying()) << "a clip out of sight waits until it is seen";
  StreakWindowSteps::CollectAndClose(app);
  app.Step();
  EXPECT_TRUE(clip->IsPlaying());
}

/// What a player opens over the dashboard, through which its felt shows: the pattern holds where it was while it is up,
/// and the screen draws nothing new, however long the player stays.
struct OverTheDashboard {
  const char* name;
  std::function<void(Driver&)> open;
  std::function<bool(Driver&)> isUp;
  std::function<void(Driver&)> close;
};

bool IsBareDashboard(Driver& app) {
  return UIController::Instance()->IsViewingDashboard() && !app.Shown("Notification Centre Window") &&
         !app.Shown("Network Status");
}

TEST(DashboardRest, ThePatternHoldsBeneathTheAccountAndSignInViewsTheCentreAndAnAlertAndGoesOnAfter) {
  CashOutApp cashOut({.driver = {.draws = true}});
  Driver& app = cashOut.app;
  const std::vector<OverTheDashboard> screens = {
      {"account view", [](Driver& app) { app.Tap("Account Button"); },
       [](Driver&) { return IsViewing(UIController::View::Account); },
       [](Driver& app) { app.Tap("Account Header Back"); }},
      {"sign-in view", [](Driver&) { UIController::Instance()->ToAuth(); },
       [](Driver&) { return IsViewing(UIController::View::Auth); }, [](Driver& app) { app.Tap("Not Now"); }},
      {"notification centre", [](Driver& app) { app.Tap("Notification Centre Button"); },
       [](Driver&) { return CentreSteps::ShowsItsPage(); }, [](Driver& app) { app.Tap("Notification Centre Close"); }},
      {"network alert", [](Driver&) { TheDevice().SetOnline(false); },
       [](Driver& app) { return app.Shown("Network Status") != nullptr; },
       [](Driver& app) {
         TheDevice().SetOnline(true);
         app.Tap("Retry");
       }},
  };
  for (const OverTheDashboard& screen : screens) {
    SCOPED_TRACE(screen.name);
    screen.open(app);
    // The web engine draws the centre's page on real time.
    ASSERT_TRUE(WaitInRealTime(app, [&] { return screen.isUp(app); }));
    // Until it has arrived, and whatever it plays as it does.
    app.Advance(1);
    const QPointF held = PatternPlace();
    app.Advance(3);
    EXPECT_EQ(PatternPlace(), held);
    EXPECT_EQ(PicturesOverFrames(app), 0) << "nothing that shows has changed";
    app.Screenshot("dashboard-holds-under-" + QString(screen.name).replace(' ', '-'));
    screen.close(app);
    ASSERT_TRUE(app.WaitUntil([&] { return IsBareDashboard(app); }, 5));
    app.Advance(1);
    EXPECT_NE(PatternPlace(), held) << "it goes on once the dashboard shows again";
    EXPECT_LE(QLineF(PatternPlace(), held).length(), 30) << "from where it held";
  }
}

}  // namespace
