#include "engine/web/WebEngine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPluginLoader>

#include <atomic>

#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/Worker.h"

namespace {

constexpr auto kLibraryName = "keltrum-web";
constexpr auto kBrowserFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr auto kWithoutSandbox = "QTWEBENGINE_DISABLE_SANDBOX";

WebEngineModule* module = nullptr;
bool isMapping = false;
std::atomic<bool> isMapped = false;

QString LibraryPath() {
  return QCoreApplication::applicationDirPath() + '/' + kLibraryName;
}

}  // namespace

namespace WebEngine {

void PrepareProcess() {
  // Pages are drawn in the scene's own graphics context, which the engine shares with them.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The engine's sandbox refuses to start for the superuser; for anyone else it stays on unless they turn it off.
  if (geteuid() == 0) qputenv(kWithoutSandbox, "1");
  const bool isSandboxed = !qEnvironmentVariableIsSet(kWithoutSandbox);
  // The engine describes its graphics set-up at every start, which is for its own developers; QT_LOGGING_RULES can
  // still turn it on.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  // Its browser side reports passing trouble of its own, such as a graphics channel that it opens again, as errors
  // on the console; only what ends it is the app's concern. Flags of one's own bring the rest back.
  QByteArray flags = qEnvironmentVariableIsSet(kBrowserFlags) ? qgetenv(kBrowserFlags) : "--log-level=3";
  // At its first start the engine forks the app for a helper that starts the pages' processes, and the main thread
  // waits while that copy loads the engine, some fifty milliseconds of one frame. The helper is how those processes
  // enter the sandbox, so with the sandbox on it stays, without the second one that it would start for helpers meant
  // to run outside the sandbox, which nothing here asks for. Without the sandbox it would only make a page's process
  // start sooner; then each is started from the engine's launcher thread instead, away from the frames.
  flags += isSandboxed ? " --no-unsandboxed-zygote" : " --no-zygote";
  qputenv(kBrowserFlags, flags);
}

WebEngineModule& Module() {
  if (module) return *module;
  const QString path = LibraryPath();
  // It stays loaded until the process ends: pages and the engine's threads may outlive any owner of the loader.
  static QPluginLoader library(path);
  auto* instance = qobject_cast<WebEngineModule*>(library.instance());
  if (!instance)
    throw InvalidOperationError(QString("the web engine could not be loaded: %1").arg(library.errorString()));
  module = instance;
  return *module;
}

void MapInBackground() {
  if (module || std::exchange(isMapping, true)) return;
  // A library is mapped once per process: the loader of the first page finds this one in place. Nothing unloads it.
  Worker::Run([path = LibraryPath()] {
    QLibrary(path).load();
    isMapped = true;
  });
}

bool IsLoaded() {
  return module != nullptr;
}

Task<> Start() {
  if (IsStarted()) co_return;
  MapInBackground();
  // Loaded on the main thread while a worker maps it, the library would wait there for the worker to finish.
  co_await Wait::Until([] { return module || isMapped; });
  co_await Wait::TurnForHeavyWork();
  if (IsStarted()) co_return;
  Module().Start();
  // What its waiters make next, a first page among it, is drawn in a picture of its own.
  co_await Wait::NextFrame();
}

bool IsStarted() {
  return module && module->IsStarted();
}

}  // namespace WebEngine
