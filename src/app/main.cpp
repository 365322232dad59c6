#include <sys/stat.h>

#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Profile.h"
#include "engine/audio/SystemSpeaker.h"
#include "engine/web/WebEngine.h"

Q_IMPORT_QML_PLUGIN(KeltrumPlugin)

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The web engine frees some of its objects through a base class of another size, which is not ours to mend.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "new_delete_type_mismatch=0";
}
#endif
#endif

namespace {

constexpr BuildSwitches kBuild{.isStaging = KELTRUM_STAGING, .isDebug = KELTRUM_DEBUG_BUILD, .isIos = KELTRUM_IOS};

/// Without one Qt would abort, after a page of advice about plugins.
void RequireDisplay() {
  if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
    throw StartupError("There is no display to open the window on (DISPLAY is not set).");
  }
}

int Play(const CommandLine& line, char** argv) {
  // All that the app writes is private, whoever may look into the profile folder.
  umask(S_IRWXG | S_IRWXO);
  const QString profile = Profile::Prepare(line.profile);
  RequireDisplay();

  WebEngine::PrepareProcess();
  int argc = 1;
  const QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationDisplayName(App::kName);
  QGuiApplication::setApplicationVersion(KELTRUM_VERSION);
  QGuiApplication::setWindowIcon(QIcon(":/art/logo.svg"));

  App app({.profile = profile,
           .isVerbose = line.isVerbose,
           .build = kBuild,
           .clock = std::make_shared<SystemClock>(),
           .speaker = std::make_shared<SystemSpeaker>(),
           .scenario = line.scenario,
           .resultsFile = line.resultsFile,
           .server = line.server});
  app.GetEngine().Start(App::kFirstScene);
  return app.GetEngine().Run();
}

}  // namespace

int main(int argc, char** argv) try {
  const auto line = CommandLine::Parse({argv, argv + argc});
  if (line.request == CommandLine::Request::Play) return Play(line, argv);
  std::puts(line.request == CommandLine::Request::Help ? qPrintable(CommandLine::Help())
                                                       : "keltrum-solitaire " KELTRUM_VERSION);
  return EXIT_SUCCESS;
} catch (const StartupError& error) {
  std::fprintf(stderr, "keltrum-solitaire: %s\n", error.what());
  return EXIT_FAILURE;
}
