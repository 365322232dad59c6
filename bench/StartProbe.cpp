/*
 * Times the app's start by running a program as a child process and noting when its lines arrive.
 * In the child, RunStartProbe starts the app on the given profile, prints one line at the first
 * frame and another once the loading screen has gone, then quits. In the parent, MeasureStart
 * calls RunProbe again and again on one shared profile and reports the medians.
 */
#include "StartProbe.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "Figures.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/audio/SystemSpeaker.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "shell/consent/TermsAgreement.h"

namespace {

constexpr auto kProbeFlag = "--start-probe";
constexpr auto kFirstFrame = "first-frame";
constexpr auto kUsable = "usable";
constexpr int kMeasuredRuns = 5;
constexpr int kLongestRunMs = 60'000;

void Say(const char* line) {
  fmt::print("{}\n", line);
  // Into a pipe, stdout is buffered in blocks: without the flush both lines could arrive together
  // at exit, and the first frame would be timed too late.
  std::fflush(stdout);
}

/// The player can use the app once the loading screen has gone: over the dashboard, or over a first run's game.
Task<> SayWhenUsable() {
  co_await Wait::Until(
      [] { return (Scenes::IsLoaded("dashboard") || Scenes::IsLoaded("game")) && !Scenes::IsLoaded("loading"); });
  Say(Scenes::IsLoaded("dashboard") ? "usable dashboard" : "usable game");
  Application::Quit(EXIT_SUCCESS);
}

/// Milliseconds from starting the probe to each of its lines.
struct Timings {
  double firstFrame = 0;
  double usable = 0;
  bool isDashboard = false;
};

Timings RunProbe(const QString& program, const QString& profile) {
  QProcess probe;
  probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  probe.start(program, {kProbeFlag, profile});
  Timings timings;
  QByteArray pending;
  // Ends when the probe exits or stays silent for 60 s; the limit holds for each wait, not for the
  // whole run.
  while (probe.waitForReadyRead(kLongestRunMs)) {
    pending += probe.readAll();
    const double now = double(clock.nsecsElapsed()) / 1e6;
    // A read may bring part of a line or several lines, so an unfinished tail such as "usable da"
    // stays in `pending` until its newline comes.
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
      const QByteArray line = pending.left(end);
      pending.remove(0, end + 1);
      if (line == kFirstFrame) timings.firstFrame = now;
      if (line.startsWith(kUsable)) {
        timings.usable = now;
        timings.isDashboard = line.endsWith("dashboard");
      }
    }
  }
  probe.waitForFinished(kLongestRunMs);
  // `usable` is still 0 when the probe exited without saying its second line.
  if (probe.exitCode() != EXIT_SUCCESS || timings.usable == 0) throw std::runtime_error("the start probe failed");
  return timings;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Needs at least one value; of five it takes index 2, the third smallest.
  return values[values.size() / 2];
}

}  // namespace

bool IsStartProbe(int argc, char** argv) {
  return argc == 3 && std::string_view(argv[1]) == kProbeFlag;
}

int RunStartProbe(int argc, char** argv) {
  // As the program does: a dashboard may open a page.
  Engine::PrepareProcess();
  QGuiApplication qt(argc, argv);
  App app({.profile = QString::fromLocal8Bit(argv[2]),
           .clock = std::make_shared<SystemClock>(),
           .speaker = std::make_shared<SystemSpeaker>()});
  Engine& engine = app.GetEngine();
  // A player who agreed to the terms, so that no terms window holds the start.
  if (!Preferences::HasKey("termsAgreementVersion")) {
    Preferences::SetString("termsAgreementVersion", TermsAgreement::kTERMS_AGREEMENT_VERSION);
    Preferences::SetString("termsAgreementTimestamp", QString::number(QDateTime::currentMSecsSinceEpoch()));
  }
  // Connected before Start, so that the first frame is not missed; later frames say nothing.
  QObject::connect(&engine.Window(), &QQuickWindow::frameSwapped, &engine.Window(), [] {
    static bool hasSaid = false;
    if (!std::exchange(hasSaid, true)) Say(kFirstFrame);
  });
  engine.Start(App::kFirstScene);
  SayWhenUsable();
  return engine.Run();
}

void MeasureStart(const QString& program) {
  // Lives until the function returns, so every run finds what the earlier ones stored.
  const QTemporaryDir profile;
  // The first run makes a returning player's profile; the second warms the disk cache.
  RunProbe(program, profile.path());
  RunProbe(program, profile.path());
  std::vector<double> firstFrames;
  std::vector<double> dashboards;
  for (int run = 0; run < kMeasuredRuns; ++run) {
    const Timings timings = RunProbe(program, profile.path());
    if (!timings.isDashboard) throw std::runtime_error("a returning player did not reach the dashboard");
    firstFrames.push_back(timings.firstFrame);
    dashboards.push_back(timings.usable);
  }
  Figures::Report("start to first frame, median of 5", Median(firstFrames), "ms", 400);
  Figures::Report("start to a usable dashboard, returning player", Median(dashboards) / 1000, "s", 3);
}
