/*
 * Runs the app for a test on a simulated clock and plays the user's part with real Qt input
 * events. The constructor prepares the profile, starts Qt and makes the app; one of the start
 * methods then launches a scene. Advancing, waiting and input all pass through `StepBy`, which
 * lets real I/O finish, moves the clock and runs one frame, so a result does not depend on the
 * machine's speed. Console lines, Qt's messages and typed secrets are gathered on the way, and the
 * destructor fails the test over leaks, uncaught exceptions or missing sounds.
 */
#include "support/Driver.h"

#include "support/OtherProcess.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <csignal>
#include <ranges>
#include <thread>

#include "app/Profile.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/PendingIo.h"
#include "engine/core/Text.h"
#include "engine/input/AbstractButton.h"
#include "engine/particles/SpriteSheet.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/web/WebEngine.h"
#include "engine/web/WebView.h"
#include "framework/scenes/SceneChecker.h"
#include "shell/consent/TermsAgreement.h"
#include "support/BootServices.h"

namespace {

// Of real time, because the waits that use it do not move the app's clock.
constexpr std::chrono::seconds kLongestIo{120};
/// Of app time, from the first scene to the player's arrival.
constexpr double kLongestStart = 60;
constexpr auto kTermsVersionKey = "termsAgreementVersion";
/// `TextInput.Normal`: a field whose text shows as typed.
constexpr int kShownEcho = 0;

/// What a test or an earlier run wrote for the server of this profile; an empty object when nothing is there.
Json ReadServerSettings(const QString& profile) {
  QFile file(QDir(profile).filePath("server/settings.json"));
  if (!file.open(QIODevice::ReadOnly)) return Json::object();
  // With exceptions off, damaged text gives a discarded value, which is no object, so it reads as
  // empty settings too.
  Json settings = Json::parse(file.readAll().toStdString(), nullptr, false);
  return settings.is_object() ? settings : Json::object();
}

/// The script console of the web engine's own page for an address that cannot be reached, which is none of the app's.
bool IsOfTheEnginesErrorPage(const QMessageLogContext& context) {
  // Qt may leave the category and the file null, and a `string_view` must not be made from a null
  // pointer, hence the checks first.
  return context.category && std::string_view(context.category) == "js" && context.file &&
         std::string_view(context.file).starts_with("chrome-error://");
}

/// What Qt printed besides the engine console, which is console output too.
struct Printed {
  // Qt calls its message handler on whichever thread prints, so the lines need a lock.
  std::mutex mutex;
  QStringList lines;
};

Printed& ThePrinted() {
  static Printed printed;
  return printed;
}

// Anything above an informational message fails the test, except what the engine's error page
// says. The rest is kept for the search for leaks.
void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || IsOfTheEnginesErrorPage(context)) {
    const std::scoped_lock lock(ThePrinted().mutex);
    ThePrinted().lines << message;
    return void(std::puts(qPrintable(message)));
  }
  ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

std::unique_ptr<QGuiApplication> StartQt(const QString& scratch) {
  // The flag belongs to the process. A child forked before the parent makes its driver starts with
  // the flag down, and so may make one of its own.
  if (static bool hasRun = false; std::exchange(hasRun, true)) {
    std::fputs("Each test needs a process of its own: run them with ./test.sh.\n", stderr);
    std::_Exit(EXIT_FAILURE);
  }
  // Set QT_QPA_PLATFORM=xcb to take screenshots through OpenGL.
  if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  // The environment must be complete before `QGuiApplication` is constructed, since the platform
  // plugin is chosen there.
  qputenv("XDG_RUNTIME_DIR", scratch.toUtf8());
  qputenv("QML_DISK_CACHE_PATH", scratch.toUtf8());
  qputenv("QT_NO_GLIB", "1");
  qInstallMessageHandler(FailOnWarning);
  Engine::PrepareProcess();

  // `QGuiApplication` keeps references to `argc` and `argv`, so they are static and outlive it.
  static int argc = 1;
  static std::string name = "keltrum-tests";
  static std::array<char*, 2> argv{name.data(), nullptr};
  auto qt = std::make_unique<QGuiApplication>(argc, argv.data());
  QGuiApplication::setApplicationVersion(KELTRUM_VERSION);
  return qt;
}

#if __has_feature(address_sanitizer)
/// Qt's software renderer does not free its textures at exit, so the leak checker overlooks what drawing allocates.
using Drawing = __lsan::ScopedDisabler;
#else
/// The thread sanitizer has no leak checker to tell.
struct Drawing {
  // The empty bodies are written out so that the type is not trivial, and a variable that is only
  // there for its scope draws no warning about being unused.
  Drawing() {}
  ~Drawing() {}
};
#endif

/// Draws only what a screenshot or an exposure asks for, unless the test asks for every frame. Once a web page has been
/// made, every frame is drawn too: the web engine makes a page's next picture only once the window has taken the last,
/// and a page whose pictures were not taken may never take a tap.
class DrawingFilter final : public QObject {
 public:
  DrawingFilter(QObject* window, bool draws) : QObject(window), _draws(draws) {}

  // Returning true keeps the event from the window. One that is to be drawn is handed over by a
  // direct call to `event`, which does not pass through the filters again.
  bool eventFilter(QObject* window, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose) return false;
    const Drawing drawing;
    if (_draws || event->type() == QEvent::Expose || WebEngine::IsLoaded()) window->event(event);
    return true;
  }

 private:
  bool _draws;
};

/// Positioners and layouts place their children only when they are polished, which drawing would do.
void Polish(QQuickItem* item) {
  if (WebView::IsPageItem(item)) return;
  // Children go first, so that a positioner measures items that are already laid out.
  for (QQuickItem* child : item->childItems()) Polish(child);
  item->ensurePolished();
}

void CollectShown(QQuickItem* item, QList<QQuickItem*>& backToFront) {
  if (!item->isVisible() || item->opacity() == 0) return;
  backToFront << item;
  if (WebView::IsPageItem(item)) return;
  // Sorted by `z`; a multimap keeps equal keys in the order of insertion, so siblings of the same
  // depth stay in the order in which they are painted.
  std::multimap<double, QQuickItem*> byDepth;
  for (QQuickItem* child : item->childItems()) byDepth.emplace(child->z(), child);
  for (const auto& [z, child] : byDepth) CollectShown(child, backToFront);
}

/// From another thread, so that the kill may come in the middle of whatever the main thread and the workers do.
void KillSoon(std::chrono::microseconds delay) {
  // A killed process loses what is still in its output buffers.
  std::fflush(nullptr);
  std::thread([delay] {
    std::this_thread::sleep_for(delay);
    kill(getpid(), SIGKILL);
  }).detach();
}

QPoint InWindow(QPointF point) {
  return Stage::Get()->mapToScene(point).toPoint();
}

}  // namespace

namespace {

BuildSwitches WithAds(BuildSwitches build, bool ads) {
  build.adsEnabled = ads;
  return build;
}

}  // namespace

// Both initialisers read `_scratch`, so the class must declare it before `_profile` and `_qt`.
Driver::Driver(const Options& options)
    : _profile(Profile::Prepare(options.profile.isEmpty() ? _scratch.filePath("profile") : options.profile)),
      _qt(StartQt(_scratch.path())) {
  // Set before the app is made, so that its first lines are caught too. Lines may come from other
  // threads, hence the lock. Exceptions are listed a second time, and fail the test at the end
  // unless `TakeUncaught` has fetched them.
  Console::SetOutput([this](const Console::Line& line) {
    const std::scoped_lock lock(_consoleMutex);
    _console.push_back(line);
    if (line.level == Console::Level::Exception) _uncaught << line.text;
  });
  // A new player's first messages would pop up over every dashboard; the tests of the notification centre ask for them.
  // A server in a process of its own keeps its own settings.
  if (options.server.isEmpty()) {
    Json serverSettings = ReadServerSettings(_profile);
    // What the test asks for replaces what the profile holds, key by key. The default for messages
    // applies only when neither of them names any.
    serverSettings.update(options.serverSettings);
    if (!serverSettings.contains("messages")) serverSettings["messages"] = {{"firstMessages", false}};
    WriteServerSettings(serverSettings);
  }
  if (options.notificationsAllowed) NotificationTray::RememberPermission(_profile, *options.notificationsAllowed);
  // Moved before the app exists, so the app already starts at the later time.
  _clock->Advance(options.startsLater);
  _app = std::make_unique<App>(App::Settings{.profile = _profile,
                                             .isVerbose = true,
                                             .build = WithAds(options.build, options.ads),
                                             .clock = _clock,
                                             .speaker = _speaker,
                                             .server = options.server,
                                             .launchLink = options.launchLink});
  _hasAgreedToTerms = options.hasAgreedToTerms;
  _killedAt = options.killedAt;
  qmlRegisterType<BootServices>("Fixtures", 1, 0, "BootServices");
  DefineScene(kEmptyScene, "Item {}");
  // Installed before the window is shown, so that the first exposure passes through it. The window
  // owns the filter.
  Window().installEventFilter(new DrawingFilter(&Window(), options.draws));
  Window().resize(Stage::kSize.toSize());
  Window().show();
  SettleEvents();
}

Driver::~Driver() {
  // The app goes first, so that what it prints while closing is examined too. The console's output
  // is then detached, because its callback holds a pointer to this driver.
  Quit();
  Console::SetOutput({});
  EXPECT_THAT(Leaks(), testing::IsEmpty()) << "secrets stand in the console or the journal";
  EXPECT_THAT(_uncaught, testing::IsEmpty());
  EXPECT_THAT(_speaker->missing, testing::IsEmpty());
  if (!testing::Test::HasFailure()) return;
  const QStringList lines = ConsoleLines();
  // `last` must not be asked for more lines than there are.
  std::printf("The console's last lines:\n%s\n",
              qPrintable(lines.last(std::min<qsizetype>(lines.size(), 40)).join('\n')));
}

void Driver::WriteServerSettings(const Json& settings) const {
  const QDir server(QDir(_profile).filePath("server"));
  ASSERT_TRUE(server.mkpath("."));
  QFile file(server.filePath("settings.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(settings.dump()));
}

void Driver::Start() {
  Boot();
  ASSERT_TRUE(WaitUntil(HasArrived, kLongestStart)) << "the loading screen is still up";
}

void Driver::Boot() {
  Start(App::kFirstScene);
}

void Driver::Start(const QString& scene) {
  // Shared with the callback, because the subscription belongs to the app and may outlast this
  // call. It is made before the launch, so that the event cannot be missed.
  const auto hasStarted = std::make_shared<bool>(false);
  Application::AfterFirstScene.Subscribe(Owner::App(), [hasStarted] { *hasStarted = true; });
  Launch(scene);
  ASSERT_TRUE(WaitUntil([&] { return *hasStarted; }, 1)) << scene.toStdString() << " has not started";
}

bool Driver::HasArrived() {
  // A dashboard or game that is loaded beside the loading screen does not count as arrival yet.
  return !Scenes::IsLoaded(SceneChecker::kLoading) &&
         (Scenes::IsLoaded(SceneChecker::kDashboard) || SceneChecker::IsInGameScene());
}

void Driver::Launch(const QString& scene) {
  // A version stored by an earlier run stays as it is, so a test can start with an outdated
  // agreement.
  if (_hasAgreedToTerms && !Preferences::HasKey(kTermsVersionKey)) {
    Preferences::SetString(kTermsVersionKey, TermsAgreement::kTERMS_AGREEMENT_VERSION);
    Preferences::SetString("termsAgreementTimestamp", "1772452800000");
    // The ad SDK's consent dialog is where a player first agrees.
    LocalAdMediation::RememberConsent(_profile);
  }
  _app->GetEngine().Start(scene);
}

void Driver::Quit() {
  // Calling this twice does no harm. The journal and the console can still be read afterwards, but
  // frames can no longer be run, as they need the app.
  _app.reset();
}

void Driver::DefineScene(const QString& name, const QString& qml) {
  Scenes::Register(name, WriteQml(qml));
}

void Driver::DefineResource(const QString& path, const QString& qml) {
  Resources::Register(path, WriteQml(qml));
}

QQuickItem* Driver::Instantiate(const QString& qml) {
  const QUrl source = WriteQml(qml);
  // `WriteQml` numbers its files, so the file name serves as a resource key of its own for each
  // call.
  Resources::Register(source.fileName(), source);
  return Resources::Instantiate(Resources::LoadTemplate(source.fileName()));
}

void Driver::Step(int frames) {
  while (frames-- > 0) StepBy(1.0 / Time::TargetFrameRate());
}

void Driver::StepBy(double seconds) {
  ++_frames;
  if (_killedAt && _frames == _killedAt->frame) KillSoon(std::chrono::microseconds(_killedAt->microseconds));
  // I/O begun in an earlier frame is finished before the clock moves, so its result is there for
  // this frame however long it really took.
  SettleEvents();
  _clock->Advance(seconds);
  _app->GetEngine().RunFrame();
}

void Driver::Advance(double seconds) {
  // Counted on the real time base, which goes on while a test holds the game's time scale at 0.
  for (const auto isOver = Time::After(seconds, TimeBase::Real); !isOver();) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the first frame, so one that already holds costs no time, and it
  // is asked once more before the wait gives up.
  for (const auto isOver = Time::After(seconds, TimeBase::Real); !condition(); Step()) {
    if (isOver()) return false;
  }
  return true;
}

// Searches from front to back and returns the frontmost visible item whose object name or text
// matches and whose centre lies on the stage, or null. Positions are brought up to date first,
// because frames are mostly not drawn.
QQuickItem* Driver::Shown(const QString& nameOrText) const {
  Polish(Stage::Get());
  QList<QQuickItem*> items;
  CollectShown(Stage::Get(), items);
  const auto frontToBack = items | std::views::reverse;
  const auto found = std::ranges::find_if(frontToBack, [&](const QQuickItem* item) {
    const bool matches = item->objectName() == nameOrText || item->property("text") == nameOrText;
    return matches && Stage::Get()->contains(item->mapToItem(Stage::Get(), item->boundingRect().center()));
  });
  return found == frontToBack.end() ? nullptr : *found;
}

void Driver::Press(QPointF point) {
  QTest::mousePress(&Window(), Qt::LeftButton, {}, InWindow(point));
  Step();
}

void Driver::MoveTo(QPointF point) {
  QTest::mouseMove(&Window(), InWindow(point));
  Step();
}

void Driver::Release(QPointF point) {
  QTest::mouseRelease(&Window(), Qt::LeftButton, {}, InWindow(point));
  Step();
}

void Driver::Tap(QPointF point) {
  Press(point);
  Release(point);
}

void Driver::Tap(const QString& nameOrText) {
  QQuickItem* item = Shown(nameOrText);
  ASSERT_TRUE(item) << nameOrText.toStdString() << " is not shown";
  const QPointF centre = item->mapToItem(Stage::Get(), item->boundingRect().center());
  while (item && !qobject_cast<AbstractButton*>(item)) item = item->parentItem();
  // The item found may be a label, so the walk upwards looks for the button around it. The button
  // is held weakly, since the frame that handles the press may destroy it.
  const QPointer button = qobject_cast<AbstractButton*>(item);

  Press(centre);
  // Finding the item does not prove that it can be reached: only a button that took the press
  // reads as pressed.
  EXPECT_TRUE(button && button->IsPressed()) << nameOrText.toStdString() << " is covered, disabled or no button";
  Release(centre);
}

void Driver::Drag(QPointF from, QPointF to, int frames) {
  Press(from);
  // With 4 frames from 0 to 100 the pointer stops at 25, 50, 75 and 100, and the release follows
  // at the end point.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(from + (to - from) * frame / frames);
  Release(to);
}

void Driver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&Window(), key, modifiers);
  Step();
}

void Driver::Type(const QString& text) {
  const QQuickItem* field = Window().activeFocusItem();
  // A field that hides its text makes it a secret, to be looked for in the console and the journal
  // later. Without a focused field, or one with an echo mode, the text counts as typed in the
  // clear.
  if (field && field->property("echoMode").isValid() && field->property("echoMode").toInt() != kShownEcho) {
    _secrets.Typed(text);
  } else {
    _secrets.TypedInTheClear(text);
  }
  // Characters outside Latin-1 would arrive as null, so the text must keep to that range.
  for (const QChar character : text) QTest::keyClick(&Window(), character.toLatin1());
  Step();
}

namespace {

bool IsPicture(const QQuickItem* item) {
  // The base class is private to Qt, so it is recognised by name. Going up through the
  // superclasses catches the types derived from it.
  for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
    if (qstrcmp(type->className(), "QQuickImageBase") == 0) return true;
  }
  return false;
}

/// Whether a picture below `item` is still being rasterised on Qt's picture thread.
bool IsPictureLoading(const QQuickItem* item) {
  // The value of `Image.Loading` in QML.
  constexpr int kLoading = 2;
  if (WebView::IsPageItem(item)) return false;
  if (IsPicture(item) && item->property("status").toInt() == kLoading) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::ranges::any_of(children, IsPictureLoading);
}

}  // namespace

QImage Driver::Screenshot(const QString& name) {
  QDeadlineTimer deadline(kLongestIo);
  // Lets pictures finish without running a frame, so the app's state and clock stay as the test
  // left them. After the deadline the picture is taken as it is.
  while ((IsPictureLoading(Window().contentItem()) || SpriteSheet::IsAnyBeingMade()) && !deadline.hasExpired()) {
    QThread::usleep(100);
    QCoreApplication::processEvents();
  }
  const Drawing drawing;
  const QImage image = Window().grabWindow();
  if (!name.isEmpty()) EXPECT_TRUE(QDir().mkpath(KELTRUM_SCREENS) && image.save(KELTRUM_SCREENS "/" + name + ".png"));
  return image;
}

QStringList Driver::ConsoleLines(std::optional<Console::Level> level) const {
  const std::scoped_lock lock(_consoleMutex);
  QStringList texts;
  for (const auto& line : _console) {
    if (!level || line.level == level) texts << line.text;
  }
  return texts;
}

void Driver::ClearConsole() {
  {
    // The two locks are taken one after the other and are not held together.
    const std::scoped_lock lock(_consoleMutex);
    _console.clear();
  }
  const std::scoped_lock lock(ThePrinted().mutex);
  ThePrinted().lines.clear();
}

QStringList Driver::Leaks() {
  _secrets.CollectFrom(_profile);
  QStringList lines = ConsoleLines();
  {
    const std::scoped_lock lock(ThePrinted().mutex);
    lines << ThePrinted().lines;
  }
  return _secrets.LeaksIn(lines) + _secrets.LeaksInJournal(_profile);
}

QStringList Driver::TakeUncaught() {
  const std::scoped_lock lock(_consoleMutex);
  // Taking the list also empties it, so exceptions that a test expects do not fail it in the
  // destructor.
  return std::exchange(_uncaught, {});
}

std::vector<Json> Driver::Journal(const std::string& kind) const {
  QFile file(_profile + "/journal.jsonl");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<Json> entries;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    // A line still being written has no newline yet.
    if (!line.endsWith('\n')) break;
    // A complete line must be valid JSON, or `parse` throws. An entry without a kind compares as
    // null and is left out.
    if (Json entry = Json::parse(line.toStdString()); entry["kind"] == kind) entries.push_back(std::move(entry));
  }
  return entries;
}

QUrl Driver::WriteQml(const QString& qml) {
  // A folder each, because QML remembers what a folder held when it first looked.
  const QString folder = _scratch.filePath(Format("qml{0}", ++_qmlFileCount));
  QFile file(Format("{0}/Fixture{1}.qml", folder, _qmlFileCount));
  EXPECT_TRUE(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly));
  file.write(("import QtQuick; import Keltrum; import Fixtures\n" + qml).toUtf8());
  return QUrl::fromLocalFile(file.fileName());
}

void Driver::SettleEvents() {
  QDeadlineTimer deadline(kLongestIo);
  QCoreApplication::processEvents();
  while (PendingIo::Any()) {
    // Thrown, not merely recorded, because the frames after it would run without the result they
    // depend on.
    if (deadline.hasExpired()) throw TimeoutError("Real I/O did not finish");
    QThread::usleep(100);
    QCoreApplication::processEvents();
  }
  // Nothing here runs Qt's main event loop, and `processEvents` alone would leave objects marked
  // with `deleteLater` alive, so they are deleted explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Leaves without running destructors, so a forked child does not clean up what it shares with its
// parent, such as a temporary folder. Only the buffers are flushed, and the exit code carries the
// test's result.
void DieAsIfKilled() {
  std::fflush(nullptr);
  std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

int WaitStatusOfOtherProcess(const std::function<void()>& run) {
  // Text still in the buffers would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Failures recorded in the child stay in its memory; the parent learns of them through the
    // exit status alone.
    EXPECT_NO_THROW(run());
    DieAsIfKilled();
  }
  int status = 0;
  return waitpid(child, &status, 0) == child ? status : -1;
}

bool InOtherProcess(const std::function<void()>& run) {
  const int status = WaitStatusOfOtherProcess(run);
  // False as well when a signal ended the child, so a test that expects a kill needs the raw
  // status instead.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}
