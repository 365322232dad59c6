#include <QProcess>

#include <filesystem>

#include "engine/scene/Stage.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/crosspromotion/Slide.h"
#include "shell/dashboard/DashboardApp.h"
#include "support/RealTime.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

constexpr int kLongestChildMs = 240'000;

bool IsOnRealDisplay() {
  return qgetenv("QT_QPA_PLATFORM") == "xcb";
}

/// The software renderer draws no video frames, so this test runs itself again in a window of a virtual display,
/// drawn through OpenGL. The GL driver is loaded and let go at run time, and what it keeps cannot be traced back to
/// it, so that run checks no leaks.
int RunOnVirtualDisplay() {
  const std::string test = UnitTest::GetInstance()->current_test_suite()->name() + std::string(".") +
                           UnitTest::GetInstance()->current_test_info()->name();
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start("xvfb-run", {"--auto-servernum", "--server-args=-screen 0 1280x1100x24",
                           QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                           QString::fromStdString("--gtest_filter=" + test)});
  if (!child.waitForFinished(kLongestChildMs)) return -1;
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

/// The part of the window that the item covers, in the picture's pixels.
QImage PartOf(const QImage& window, const QQuickItem* item) {
  const double scale = double(window.width()) / Stage::Get()->window()->width();
  const QRectF area = item->mapRectToScene(item->boundingRect());
  return window.copy(QRectF(area.topLeft() * scale, area.size() * scale).toRect());
}

/// More than a flat fill: a frame of the clip has been drawn there.
bool ShowsAPicture(const QImage& part) {
  QSet<QRgb> colours;
  for (int y = 0; y < part.height(); y += 4) {
    for (int x = 0; x < part.width(); x += 4) colours.insert(part.pixel(x, y));
  }
  return colours.size() > 16;
}

TEST(CarouselOnScreen, PlaysTheFirstClipWhileTheButtonIsLocked) {
  if (!IsOnRealDisplay()) {
    ASSERT_EQ(RunOnVirtualDisplay(), 0) << "the run in a window of a virtual display failed";
    return;
  }
  DashboardApp dashboard({.driver = {.serverSettings = {{"economy", {{"gamesPerRewardPeriod", 1}}}}}});
  Driver& app = dashboard.app;
  dashboard.Open();
  PlatformGameManager::OnGameWin.Raise();
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Cross Promotion Carousel"); }));
  ASSERT_TRUE(app.WaitUntil([] {
    const QList<Slide*> slides = Find::AllOfType<Slide>();
    return !slides.isEmpty() && slides[0]->videoPlayer->IsPlaying();
  }));
  const QQuickItem* clip = Find::AllOfType<Slide>()[0]->rawImage;

  // Frames arrive on real time; each shot is of a later one.
  QImage earlier;
  QImage later;
  const bool moves = WaitInRealTime(
      app,
      [&] {
        earlier = later;
        later = PartOf(app.Screenshot(), clip);
        return ShowsAPicture(later) && !earlier.isNull() && later != earlier;
      },
      20);
  EXPECT_TRUE(moves) << "the clip is not drawn, or does not move";
  app.Screenshot("dashboard-carousel");
}

}  // namespace
