// Runs the real app on the test clock and uses it as a player would. There is one for each test process.
#pragma once

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <mutex>

#include "app/App.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/scene/Find.h"
#include "support/Printers.h"
#include "support/RecordingSpeaker.h"
#include "support/SecretWatch.h"
#include "support/TestClock.h"

/// The test fails on any Qt or QML warning, any uncaught error that it did not take, any missing sound, and any secret
/// of its run in the console or the journal.
class Driver {
 public:
  /// As many frames into the run, and then as many microseconds of real time, wherever the app is by then.
  struct KillMoment {
    int frame = 0;
    int microseconds = 0;
  };

  struct Options {
    /// Empty for a new one.
    QString profile;
    BuildSwitches build;
    /// Draws every changed frame, as the real window does. Otherwise only screenshots are drawn, which is faster.
    bool draws = false;
    /// When the app starts, a player who agreed to the terms in an earlier run, so that no terms window covers it.
    bool hasAgreedToTerms = true;
    /// The server's address; empty for the one that runs inside the app.
    QUrl server;
    /// The ads build switch. Tests of what lies around the ads leave it off, so that no ad comes between their steps.
    bool ads = false;
    /// Merged over the settings of the server inside the app, key by key: `{{"economy", {{"multiplier", 2.0}}}}`.
    Json serverSettings = Json::object();
    /// The player's answer to the phone's question whether the app may notify, given in an earlier run unless this
    /// profile has one already; none to have the question asked.
    std::optional<bool> notificationsAllowed = true;
    /// The link that the program was started with.
    QString launchLink;
    /// How much later than usual the clock starts: a later run on the same profile, after time away.
    double startsLater = 0;
    /// When the process is killed, as a phone's system ends an app: no destructor, quit hook or save runs.
    std::optional<KillMoment> killedAt;
  };

  /// A scene with nothing in it, for tests of what lies below the features.
  static constexpr auto kEmptyScene = "empty";

  /// The engine is up and no scene is loaded.
  Driver() : Driver(Options()) {}
  explicit Driver(const Options& options);
  ~Driver();

  /// Starts the app as `main` does and waits until the player has arrived: in the game on a first run, else on the
  /// dashboard, with the loading screen gone.
  void Start();
  /// Starts the app as `main` does, and waits only for its first scene.
  void Boot();
  /// Starts the app in another scene, and waits for that.
  void Start(const QString& scene);
  /// The loading screen is gone and the player is in the game or on the dashboard.
  static bool HasArrived();
  /// Quits as closing the window does. The console and the journal can still be read afterwards.
  void Quit();

  /// Each of these three takes QML without its imports. A scene or resource may also be one of the app's own names.
  void DefineScene(const QString& name, const QString& qml);
  void DefineResource(const QString& path, const QString& qml);
  QQuickItem* Instantiate(const QString& qml);

  /// Frames last as long as the target frame rate says. The clock holds still while real I/O is in flight.
  void Step(int frames = 1);
  void StepBy(double seconds);
  void Advance(double seconds);
  /// Steps until the condition holds; false when that takes longer than `seconds` of app time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Steps until the task has finished, and returns or throws its outcome.
  template <class T>
  T Await(const Task<T>& task, double seconds = 30) {
    EXPECT_TRUE(WaitUntil([&] { return task.IsFinished(); }, seconds));
    return task.Result();
  }

  /// The topmost visible item with that name or text, or null.
  QQuickItem* Shown(const QString& nameOrText) const;

  /// Pointer events go to the window, at points on the stage. Each is followed by one frame.
  void Press(QPointF point);
  void MoveTo(QPointF point);
  void Release(QPointF point);
  void Tap(QPointF point);
  /// Fails the test unless the item is shown and it is a button, or lies on one, that takes the press.
  void Tap(const QString& nameOrText);
  void Drag(QPointF from, QPointF to, int frames = 8);
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Type(const QString& text);

  /// Also saved as build/screens/NAME.png unless the name is empty.
  QImage Screenshot(const QString& name = {});

  /// The console's lines so far, of one level or of all.
  QStringList ConsoleLines(std::optional<Console::Level> level = {}) const;
  void ClearConsole();
  /// The uncaught errors so far, which then no longer fail the test.
  QStringList TakeUncaught();
  /// The journal's entries of one kind.
  std::vector<Json> Journal(const std::string& kind) const;
  /// The lines of the console and of the journal that give a secret away, as the end of the test finds them.
  QStringList Leaks();

  /// How many frames have run.
  int Frames() const { return _frames; }
  /// For a test that makes work cost time inside a frame.
  TestClock& Clock() { return *_clock; }

  RecordingSpeaker& Speaker() { return *_speaker; }
  QQuickWindow& Window() { return _app->GetEngine().Window(); }
  const QString& Profile() const { return _profile; }

 private:
  void Launch(const QString& scene);
  void WriteServerSettings(const Json& settings) const;
  QUrl WriteQml(const QString& qml);
  void SettleEvents();

  QTemporaryDir _scratch;
  QString _profile;
  bool _hasAgreedToTerms = true;
  int _qmlFileCount = 0;
  int _frames = 0;
  std::optional<KillMoment> _killedAt;

  mutable std::mutex _consoleMutex;
  std::vector<Console::Line> _console;
  QStringList _uncaught;
  SecretWatch _secrets;

  std::shared_ptr<TestClock> _clock = std::make_shared<TestClock>();
  std::shared_ptr<RecordingSpeaker> _speaker = std::make_shared<RecordingSpeaker>();
  std::unique_ptr<QGuiApplication> _qt;
  std::unique_ptr<App> _app;
};

/// Runs `run` in a process of its own, which makes its own Driver: an earlier run of the app. Call it before this
/// process has one. True when nothing failed in it.
[[nodiscard]] bool InOtherProcess(const std::function<void()>& run);
/// Ends that other process at once, as a kill would: no destructor, quit hook or save runs. It still tells whether
/// anything failed in it.
[[noreturn]] void DieAsIfKilled();
