// Measures the release build in a real window: the start, the table, the reward display, the moves between
// scenes, the streak window, the screens where a player rests, and the memory over a long session.

#include <fmt/format.h>

#include <QDir>
#include <QFile>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>

#include "BenchClock.h"
#include "Figures.h"
#include "GrowthBench.h"
#include "ProcessMemory.h"
#include "RestingBench.h"
#include "RewardBench.h"
#include "StartProbe.h"
#include "StreakWindowBench.h"
#include "Taps.h"
#include "TimedApplication.h"
#include "app/App.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Engine.h"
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

const QString kWithoutGrowthFlag = QStringLiteral("--without-growth");

void ReportMemory() {
  const auto pss = ProcessMemory::ProportionalSetMebibytes();
  if (!pss) throw Error("the system does not tell the process's memory");
  Figures::Report("memory (PSS) at the game table on a first run", *pss, "MiB", 180);
}

/// A first run invites the guest to log in, and the invitation nudges now and then; the simulated phone asks whether
/// the app may notify. Neither is part of the table, and both would take the touches meant for the cards.
Task<> ClearTheTable() {
  if (auto* invitation = Find::OfType<FirstRunLoginPrompt>()) invitation->OnCloseButtonPressed();
  if (QQuickItem* allow = Taps::Shown({"Allow Notifications"})) Taps::Tap(*allow);
  co_await Wait::Seconds(1);
}

Task<> MeasureDeals(TimedApplication* qt) {
  constexpr int kDeals = 5;
  const qint64 first = Time::FrameCount() + 1;
  for (int deal = 0; deal < kDeals; ++deal) {
    PlayGameController::Instance()->NewGame();
    co_await Wait::Until([] { return Table::Instance()->IsStill(); });
  }
  Figures::ReportWork("deal", qt->WorkIn(first, Time::FrameCount()));
}

Task<> MeasureDrag(TimedApplication* qt) {
  constexpr int kFrames = 400;
  co_await ClearTheTable();
  const QQuickItem* card = Table::Instance()->GetCard(Compute::Instance()->GetBoard().columns[0].last()).Item();
  const QPointF home = SceneObject::WorldPosition(card);
  const QPointF touch = home + QPointF(10, 20);
  Taps::SendPointer(QTest::MousePress, touch);
  co_await Wait::NextFrame();
  // A card is lifted by the first move of the touch that holds it.
  const qint64 movedIn = Time::FrameCount();
  Taps::SendPointer(QTest::MouseMove, touch + QPointF(20, 20));
  co_await Wait::Until([=] { return SceneObject::WorldPosition(card) != home; });
  const qint64 first = Time::FrameCount();

  for (int frame = 0; frame < kFrames; ++frame) {
    Taps::SendPointer(QTest::MouseMove, {270 + 220 * std::cos(frame / 9.0), 450 + 300 * std::sin(frame / 9.0)});
    co_await Wait::NextFrame();
  }
  Figures::ReportWork("drag", qt->WorkIn(first, Time::FrameCount()));
  Figures::Report("frames from a touch moving to its card following", double(first - movedIn), "frames", 2);
  Taps::SendPointer(QTest::MouseRelease, home);
}

Task<Rest> MeasureStillTable(TimedApplication* qt) {
  co_await ClearTheTable();
  const Rest rest = co_await MeasureRest(qt);
  Figures::Report("CPU on a still table, its clock running", rest.processor, "% of a core", 3);
  // A still table needs no picture drawn; each one drawn is something that moves or thinks it does.
  Figures::Note("pictures drawn meanwhile, each second", Figures::Measured(rest.picturesPerSecond, "/s"));
  co_return rest;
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
  Figures::Report("a request signed and a full reward configuration parsed", (signing + parsing) / 1000, "ms", 1);
  Figures::Note("enriching and signing a request", Figures::Measured(signing, "us"));
  Figures::Note("parsing a full reward configuration", Figures::Measured(parsing, "us"));
}

bool HasArrivedIn(const char* scene) {
  return Scenes::IsLoaded(scene) && !Scenes::IsLoaded("loading");
}

Task<> ToDashboard() {
  GameHandler::Instance()->BackToDashboard();
  co_await Wait::Until([] { return HasArrivedIn("dashboard"); });
  co_await Wait::Until([] { return DashboardManager::Instance() && !DashboardManager::Instance()->IsSettingUpUI(); });
}

Task<> ToGame() {
  DashboardManager::Instance()->OnPlayButtonPressed();
  co_await Wait::Until([] { return HasArrivedIn("game"); });
  co_await Wait::Until([] { return Table::Instance()->IsStill(); });
}

struct Trip {
  double longestFrame;
  double mostWork;
  double seconds;
};

/// From the game to the dashboard and back, under the clouds, as a player taps through.
Task<Trip> TimeTrip(TimedApplication* qt) {
  // A fresh frame, so that the work of the figures before is not counted as this one's.
  co_await Wait::NextFrame();
  const double start = Milliseconds();
  const qint64 first = Time::FrameCount();
  co_await ToDashboard();
  co_await ToGame();
  const std::vector<double> work = qt->WorkIn(first, Time::FrameCount());
  co_return Trip{qt->LongestFrameSince(start), work.back(), (Milliseconds() - start) / 1000};
}

Task<> MeasureSceneMoves(TimedApplication* qt) {
  // The first trip also starts what a process starts once: the web engine, for the popup message that greets the
  // player, and the media stack, for the dashboard's clips.
  const Trip first = co_await TimeTrip(qt);
  Figures::Report("longest frame, first trip to the dashboard and back", first.longestFrame, "ms", 100);
  Figures::Note("of which main-thread work, the most in one frame", Figures::Measured(first.mostWork, "ms"));
  Figures::Note("the whole trip there and back", Figures::Measured(first.seconds, "s"));
  const Trip second = co_await TimeTrip(qt);
  Figures::Report("longest frame, the same trip again", second.longestFrame, "ms", 50);
  Figures::Note("of which main-thread work, the most in one frame", Figures::Measured(second.mostWork, "ms"));
}

Task<> Measure(TimedApplication* qt, BenchClock* clock, bool withGrowth) {
  // A first run goes from the boot straight into a game, which begins once the loading screen has lifted.
  co_await Wait::Until([] { return HasArrivedIn("game") && Table::Instance()->IsStill(); });
  ReportMemory();
  co_await MeasureDeals(qt);
  co_await MeasureDrag(qt);
  const Rest stillTable = co_await MeasureStillTable(qt);
  co_await MeasureRequests();
  co_await MeasureRewardFlight(qt);
  co_await MeasureSceneMoves(qt);
  co_await ToDashboard();
  co_await MeasureStreakWindow(qt);
  co_await MeasureRestingScreens(qt, stillTable);
  co_await ToGame();
  // The long run last: what the bench itself keeps of every frame would count as growth.
  qt->StopRecording();
  if (withGrowth) co_await MeasureMemoryGrowth(clock);
}

/// A server whose reward period never runs out of games, so that a long session is never sent to wait on the
/// dashboard.
void LetEveryGamePay(const QString& profile) {
  QDir(profile).mkpath("server");
  QFile settings(QDir(profile).filePath("server/settings.json"));
  if (!settings.open(QIODevice::WriteOnly)) throw Error("the server's settings cannot be written");
  settings.write(R"({"economy": {"gamesPerRewardPeriod": 100000}})");
}

void ReportFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    fmt::print(stderr, "the bench stopped: {}\n", error.what());
  }
}

}  // namespace

// A bench that cannot start says why, as one that stops on its way does, instead of ending in the runtime's abort.
int main(int argc, char** argv) try {
  if (IsStartProbe(argc, argv)) return RunStartProbe(argc, argv);
  Figures::PrintHeading();
  MeasureStart(QString::fromLocal8Bit(argv[0]));
  Engine::PrepareProcess();
  TimedApplication qt(argc, argv);
  const QTemporaryDir profile;
  LetEveryGamePay(profile.path());
  const auto clock = std::make_shared<BenchClock>();
  // The ads have figures of their own; an ad before a deal would cover the table that these measure.
  App app({.profile = profile.path(),
           .build = {.adsEnabled = false},
           .clock = clock,
           .speaker = std::make_shared<SystemSpeaker>()});
  Engine& engine = app.GetEngine();
  // A returning player, whose agreement to the terms keeps the terms window off the table.
  Preferences::SetString("termsAgreementVersion", TermsAgreement::kTERMS_AGREEMENT_VERSION);
  Preferences::SetString("termsAgreementTimestamp", QString::number(QDateTime::currentMSecsSinceEpoch()));
  qt.Watch(engine.Window());
  engine.Start(App::kFirstScene);
  // The long run takes about an hour; while working on one figure the others are enough.
  const bool withGrowth = !TimedApplication::arguments().contains(kWithoutGrowthFlag);
  Measure(&qt, clock.get(), withGrowth).OnFinished(Owner::App(), [](const Task<>& run) {
    if (run.Failure()) ReportFailure(run.Failure());
    Application::Quit(run.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE);
  });
  return engine.Run();
} catch (const std::exception& error) {
  fmt::print(stderr, "the bench stopped: {}\n", error.what());
  return EXIT_FAILURE;
}
