#include "engine/Engine.h"

#include <QGuiApplication>

#include <csignal>

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/graphics/TextureProvider.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Cover.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SortingCanvas.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/time/FrameTimer.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/web/WebEngine.h"

namespace {

volatile std::sig_atomic_t wasInterrupted = 0;

/// What Mesa's software rasteriser reads for its number of drawing threads.
constexpr auto kRasteriserThreadsSetting = "LP_NUM_THREADS";
constexpr auto kRasteriserThreads = "4";

void QuitOnSignals() {
  for (const int number : {SIGINT, SIGTERM}) {
    std::signal(number, [](int received) {
      wasInterrupted = 1;
      // A second signal ends an app that hangs.
      std::signal(received, SIG_DFL);
    });
  }
}

}  // namespace

void Engine::PrepareProcess() {
  // Mesa's software rasteriser starts a thread per core. The stage's picture is small, and waking them all for every
  // picture took more of the processor than drawing it: on a still table, most of what the app used. It reads this
  // once, when the application object makes the graphics context that pages share.
  if (!qEnvironmentVariableIsSet(kRasteriserThreadsSetting)) qputenv(kRasteriserThreadsSetting, kRasteriserThreads);
  WebEngine::PrepareProcess();
}

Engine::Engine(Settings settings) : _settings(std::move(settings)) {
  // The threaded render loop would replace the animation clock with its own.
  qputenv("QSG_RENDER_LOOP", "basic");

  Application::_build = _settings.build;
  Application::_identifier = _settings.identifier;
  Application::_dataPath = _settings.dataPath;
  Time::UseClock(_settings.clock.get());
  Preferences::Open(_settings.dataPath + "/preferences.json");
  AudioSource::UseSpeaker(_settings.speaker.get());

  _animationClock = std::make_unique<AnimationClock>();
  _qml = std::make_unique<QQmlEngine>();
  _qml->addImportPath("qrc:/");
  _qml->addImageProvider(TextureProvider::kName, new TextureProvider);
  _window = std::make_unique<StageWindow>();
  Resources::Open(_qml.get());
  Scenes::Open();
  Application::_isPlaying = true;
}

Engine::~Engine() {
  Application::AnnounceQuit();
  Scenes::Close();
  Owner::EndApp();
  Tweens::Clear();
  Preferences::Save();

  _window.reset();
  Resources::Close();
  _qml.reset();
  AudioSource::UseSpeaker(nullptr);
  Time::UseClock(nullptr);
}

void Engine::Start(const QString& firstScene) {
  _window->show();
  Console::Guarded([] { Application::BeforeFirstScene.Raise(); });
  Scenes::Load(firstScene).OnFinished(Application::ExitToken(), [](const Task<>& load) {
    if (load.Succeeded()) return Application::AfterFirstScene.Raise();
    Console::ReportUnhandled(load.Failure());
    Application::Quit(EXIT_FAILURE);
  });
}

void Engine::RunFrame() {
  _animationClock->Step();
  if (Application::IsPaused()) return;

  Time::BeginFrame();
  Lifecycle::StartNewcomers();
  Lifecycle::FollowCovers();
  Lifecycle::Update();
  Tweens::Update();
  ParticleSystem::SimulateAll();
  Scheduler::Run(Scheduler::Phase::Update);
  // After the waits, so that what they did (awakening instances made before, among others) leaves less of the
  // frame's share for making more.
  Resources::MakeWithinFrame();
  Resources::PrepareNext();
  Lifecycle::LateUpdate();
  // Again, so that nothing made in this frame is drawn before it has started.
  Lifecycle::StartNewcomers();
  Scheduler::Run(Scheduler::Phase::EndOfFrame);
  Lifecycle::DestroyDoomed();
  SortingCanvas::FollowAll();
  // Presses pass by what is left out of the picture, and a frame need not draw one.
  Cover::LeaveOutConcealed(*Stage::Get());
}

int Engine::Run() {
  QuitOnSignals();
  FrameTimer frames(
      *_window,
      [this] {
        RunFrame();
        if (wasInterrupted) Application::Quit();
        if (const auto exitCode = Application::RequestedExitCode()) QGuiApplication::exit(*exitCode);
      },
      [] { return std::chrono::milliseconds(1000 / Time::TargetFrameRate()); });
  frames.Start();
  return QGuiApplication::exec();
}
