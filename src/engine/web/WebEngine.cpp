#include "engine/web/WebEngine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPluginLoader>

#include "engine/core/Errors.h"
#include "engine/tasks/Worker.h"

namespace {

constexpr auto kLibraryName = "keltrum-web";
constexpr auto kBrowserFlags = "QTWEBENGINE_CHROMIUM_FLAGS";

WebEngineModule* module = nullptr;
bool isMapping = false;

QString LibraryPath() {
  return QCoreApplication::applicationDirPath() + '/' + kLibraryName;
}

}  // namespace

namespace WebEngine {

void PrepareProcess() {
  // Pages are drawn in the scene's own graphics context, which the engine shares with them.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The engine's sandbox refuses to start for the superuser; for anyone else it stays on.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The engine describes its graphics set-up at every start, which is for its own developers; QT_LOGGING_RULES can
  // still turn it on.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  // Its browser side reports passing trouble of its own, such as a graphics channel that it opens again, as errors
  // on the console; only what ends it is the app's concern. Flags of one's own bring the rest back.
  QByteArray flags = qEnvironmentVariableIsSet(kBrowserFlags) ? qgetenv(kBrowserFlags) : "--log-level=3";
  // At its first start the engine forks the app twice, and the main thread waits while each copy loads the engine:
  // once for the helper that starts the pages' processes, once for one that starts helpers meant to run without a
  // sandbox, which nothing here asks for. Without that second one, such a helper would be started directly.
  flags += " --no-unsandboxed-zygote";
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
  Worker::Run([path = LibraryPath()] { QLibrary(path).load(); });
}

bool IsLoaded() {
  return module != nullptr;
}

}  // namespace WebEngine
