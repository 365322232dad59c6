#include <QTest>

#include "cashout/CashOutApp.h"
#include "engine/video/VideoPlayer.h"
#include "roads/StreakWindowSteps.h"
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

/// A signed-in player's dashboard, under its opaque cash-out view, its streak window and its account view, which lies
/// over the dashboard's felt.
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

  app.Tap("Account Button");
  ASSERT_TRUE(app.WaitUntil([] { return IsViewing(UIController::View::Account); }));
  const QPointF around = PatternPlace();
  app.Advance(1);
  EXPECT_NE(PatternPlace(), around) << "the felt shows around the account view's cards, and its pattern moves on";
  app.Screenshot("dashboard-pattern-around-account");
}

}  // namespace
