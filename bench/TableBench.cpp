// Measures the game in a real window on the real clock.

#include <fmt/format.h>
#include <sys/resource.h>

#include <QFile>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "RewardBench.h"
#include "StartProbe.h"
#include "app/App.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/audio/SystemSpeaker.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "game/lifecycle/GameHandler.h"
#include "game/screen/PlayGameController.h"
#include "game/table/Compute.h"
#include "game/table/Table.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/dashboard/DashboardManager.h"
#include "ui/widgets/FirstRunLoginPrompt.h"

Q_IMPORT_QML_PLUGIN(KeltrumPlugin)

namespace {

double Milliseconds() {
  return Time::Now(TimeBase::Real) * 1000;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Adds up, for each frame, the time spent on the app's events and on preparing the picture, but not on drawing it.
class TimedApplication final : public QGuiApplication {
 public:
  using QGuiApplication::QGuiApplication;

  void Watch(QQuickWindow& window) {
    connect(&window, &QQuickWindow::afterSynchronizing, this, [this] { _drawingSince = Milliseconds(); });
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { _swaps.push_back(Milliseconds()); });
  }

  /// The longest wait between two pictures on screen since `since`, in milliseconds.
  double LongestFrameSince(double since) const {
    double longest = 0;
    for (size_t swap = 1; swap < _swaps.size(); ++swap) {
      if (_swaps[swap - 1] >= since) longest = std::max(longest, _swaps[swap] - _swaps[swap - 1]);
    }
    return longest;
  }

  bool notify(QObject* receiver, QEvent* event) override {
    if (_isInsideEvent || QThread::currentThread() != thread()) return QGuiApplication::notify(receiver, event);
    const QScopedValueRollback inside(_isInsideEvent, true);
    const double start = Milliseconds();
    const bool result = QGuiApplication::notify(receiver, event);
    _workByFrame[Time::FrameCount()] += std::exchange(_drawingSince, {}).value_or(Milliseconds()) - start;
    return result;
  }

  /// The work of the frames in a range, in ascending order.
  std::vector<double> WorkIn(qint64 firstFrame, qint64 endFrame) {
    std::vector<double> work;
    for (qint64 frame = firstFrame; frame < endFrame; ++frame) work.push_back(_workByFrame[frame]);
    std::ranges::sort(work);
    return work;
  }

 private:
  std::map<qint64, double> _workByFrame;
  std::vector<double> _swaps;
  std::optional<double> _drawingSince;
  bool _isInsideEvent = false;
};

void Report(const char* figure, const std::string& value, const char* target) {
  fmt::print("{:<56}{:<30}{}\n", figure, value, target);
}

void ReportWork(const char* figure, const std::vector<double>& work) {
  Report(figure, fmt::format("{:.2f} ms ({} frames)", work[work.size() * 99 / 100], work.size()), "under 4 ms");
}

/// Sent between frames, as the window system would.
void SendPointer(QQuickWindow* window, QTest::MouseAction action, QPointF point) {
  QTimer::singleShot(0, window, [=] {
    const auto button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QTest::mouseEvent(action, window, button, {}, Stage::Get()->mapToScene(point).toPoint());
  });
}

/// The memory that the process alone accounts for: its private pages and its share of the pages it shares.
std::optional<double> ProportionalSetMebibytes() {
  QFile rollup("/proc/self/smaps_rollup");
  if (!rollup.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : rollup.readAll().split('\n')) {
    if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').first().toDouble() / 1024;
  }
  return std::nullopt;
}

void ReportMemory() {
  const auto pss = ProportionalSetMebibytes();
  Report("memory (PSS) at the game table on a first run", pss ? fmt::format("{:.0f} MiB", *pss) : "unknown",
         "under 180 MiB");
}

Task<> MeasureDeals(TimedApplication* qt) {
  constexpr int kDeals = 5;
  const qint64 first = Time::FrameCount() + 1;
  for (int deal = 0; deal < kDeals; ++deal) {
    PlayGameController::Instance()->NewGame();
    co_await Wait::Until([] { return Table::Instance()->IsStill(); });
  }
  ReportWork("main-thread work per frame, deal, 99th percentile", qt->WorkIn(first, Time::FrameCount()));
}

Task<> MeasureDrag(TimedApplication* qt, QQuickWindow* window) {
  constexpr int kFrames = 400;
  const QQuickItem* card = Table::Instance()->GetCard(Compute::Instance()->GetBoard().columns[0].last()).Item();
  const QPointF home = SceneObject::WorldPosition(card);
  const qint64 pressedIn = Time::FrameCount();
  SendPointer(window, QTest::MousePress, home + QPointF(10, 20));
  co_await Wait::Until([=] { return SceneObject::WorldPosition(card) != home; });
  const qint64 first = Time::FrameCount();

  for (int frame = 0; frame < kFrames; ++frame) {
    SendPointer(window, QTest::MouseMove, {270 + 220 * std::cos(frame / 9.0), 450 + 300 * std::sin(frame / 9.0)});
    co_await Wait::NextFrame();
  }
  ReportWork("main-thread work per frame, drag, 99th percentile", qt->WorkIn(first, Time::FrameCount()));
  Report("frames from a press to the card moving", std::to_string(first - pressedIn), "1");
  SendPointer(window, QTest::MouseRelease, home);
}

Task<> MeasureStillTable() {
  constexpr double kSeconds = 10;
  // A first run invites the guest to log in, and the invitation nudges now and then: it is no part of the table.
  if (auto* invitation = Find::OfType<FirstRunLoginPrompt>()) invitation->OnCloseButtonPressed();
  co_await Wait::Seconds(1);
  const double before = ProcessorSeconds();
  co_await Wait::Seconds(kSeconds, TimeBase::Real);
  Report("CPU on a still table, its clock running",
         fmt::format("{:.1f}% of a core", (ProcessorSeconds() - before) / kSeconds * 100), "under 3%");
}

/// The cost of what every server call and every finished game adds: the request's common fields with its signature,
/// and the parse of a complete reward configuration.
Task<> MeasureRequests() {
  constexpr int kRounds = 2000;
  co_await Wait::Until([] { return UserDataManager::IsCreated() && UserTrackingManager::IsCreated(); });
  QFile fixture(KELTRUM_REWARD_CONFIG);
  if (!fixture.open(QIODevice::ReadOnly)) throw Error("the reward configuration fixture is missing");
  const CallableResult answer{Json::parse(fixture.readAll().toStdString())};
  const Auth::UserSnapshot user = Auth::User().Snapshot();

  const auto microsecondsEach = [](const std::function<void()>& work) {
    const double start = Milliseconds();
    for (int round = 0; round < kRounds; ++round) work();
    return (Milliseconds() - start) * 1000 / kRounds;
  };
  const double signing = microsecondsEach([] {
    CloudFunctions::AddAppInfo(std::make_shared<Json>(Json{{"earnedZorvoPoints", 100}}), "a1b2c3d4e5f6g7h8i9j0", true);
  });
  const double parsing = microsecondsEach([&] { UserRewardConfig::From(user, answer); });
  Report("enriching and signing a request", fmt::format("{:.1f} us", signing), "");
  Report("parsing a full reward configuration", fmt::format("{:.1f} us", parsing), "");
  Report("both together", fmt::format("{:.3f} ms", (signing + parsing) / 1000), "under 1 ms");
}

/// From the game to the dashboard and back, under the clouds, as a player taps through.
Task<> MeasureSceneMoves(TimedApplication* qt) {
  const auto hasArrivedIn = [](const char* scene) {
    return [scene] { return Scenes::IsLoaded(scene) && !Scenes::IsLoaded("loading"); };
  };
  // A fresh frame, so that the work of the figures before is not counted as this one's.
  co_await Wait::NextFrame();
  const double start = Milliseconds();
  const qint64 first = Time::FrameCount();
  GameHandler::Instance()->BackToDashboard();
  co_await Wait::Until(hasArrivedIn("dashboard"));
  co_await Wait::Until([] { return DashboardManager::Instance() && !DashboardManager::Instance()->IsSettingUpUI(); });
  DashboardManager::Instance()->OnPlayButtonPressed();
  co_await Wait::Until(hasArrivedIn("game"));
  co_await Wait::Until([] { return Table::Instance()->IsStill(); });
  const std::vector<double> work = qt->WorkIn(first, Time::FrameCount());
  Report("longest frame while moving to the dashboard and back", fmt::format("{:.1f} ms", qt->LongestFrameSince(start)),
         "under 50 ms");
  Report("of which main-thread work, the most in one frame", fmt::format("{:.1f} ms", work.back()), "");
  Report("the whole trip there and back", fmt::format("{:.2f} s", (Milliseconds() - start) / 1000), "");
}

Task<> Measure(TimedApplication* qt, QQuickWindow* window) {
  // A first run goes from the boot straight into a game, which begins once the loading screen has lifted.
  co_await Wait::Until(
      [] { return Scenes::IsLoaded("game") && !Scenes::IsLoaded("loading") && Table::Instance()->IsStill(); });
  ReportMemory();
  co_await MeasureDeals(qt);
  co_await MeasureDrag(qt, window);
  co_await MeasureStillTable();
  co_await MeasureRequests();
  co_await MeasureRewardFlight([qt](qint64 first, qint64 end) { return qt->WorkIn(first, end); }, ReportWork, Report);
  co_await MeasureSceneMoves(qt);
}

}  // namespace

int main(int argc, char** argv) {
  if (IsStartProbe(argc, argv)) return RunStartProbe(argc, argv);
  Report("figure", "measured", "target");
  MeasureStart(QString::fromLocal8Bit(argv[0]), Report);
  TimedApplication qt(argc, argv);
  const QTemporaryDir profile;
  // The ads have figures of their own; an ad before a deal would cover the table that these measure.
  App app({.profile = profile.path(),
           .build = {.adsEnabled = false},
           .clock = std::make_shared<SystemClock>(),
           .speaker = std::make_shared<SystemSpeaker>()});
  Engine& engine = app.GetEngine();
  // A returning player, whose agreement to the terms keeps the terms window off the table.
  Preferences::SetString("termsAgreementVersion", TermsAgreement::kTERMS_AGREEMENT_VERSION);
  Preferences::SetString("termsAgreementTimestamp", QString::number(QDateTime::currentMSecsSinceEpoch()));
  qt.Watch(engine.Window());
  engine.Start(App::kFirstScene);
  Measure(&qt, &engine.Window()).OnFinished(Owner::App(), [](const Task<>& run) {
    Application::Quit(run.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE);
  });
  return engine.Run();
}
