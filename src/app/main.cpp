#include <sys/stat.h>

#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QQmlExtensionPlugin>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Profile.h"
#include "engine/Engine.h"
#include "engine/audio/SystemSpeaker.h"
#include "local/services/LinkHandOver.h"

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

/// True when a run of the app on this profile took the link, so that this start has nothing more to do.
bool HandToRunningApp(const QString& profile, const QString& link, char** argv) {
  if (link.isEmpty()) return false;
  int argc = 1;
  const QCoreApplication qt(argc, argv);
  switch (LinkHandOver::SendToRunningApp(profile, link)) {
    case LinkHandOver::Outcome::Taken: return true;
    case LinkHandOver::Outcome::Refused: throw StartupError("The app that runs on this profile refused the link.");
    case LinkHandOver::Outcome::NoRunningApp: break;
  }
  return false;
}

/// The simulated phone's restart: the same arguments, without the link that started this run.
void StartAgain(const CommandLine& line, const QStringList& arguments) {
  QStringList again = arguments.mid(1);
  if (!line.link.isEmpty()) again.removeAll(line.link);
  QProcess::startDetached(arguments.first(), again);
}

int Play(const CommandLine& line, char** argv, const QStringList& arguments) {
  // All that the app writes is private, whoever may look into the profile folder.
  umask(S_IRWXG | S_IRWXO);
  const QString profile = Profile::Prepare(line.profile);
  if (HandToRunningApp(profile, line.link, argv)) return EXIT_SUCCESS;
  RequireDisplay();

  Engine::PrepareProcess();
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
           .server = line.server,
           .launchLink = line.link});
  app.GetEngine().Start(App::kFirstScene);
  const int exitCode = app.GetEngine().Run();
  if (app.WantsRestart()) StartAgain(line, arguments);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) try {
  const QStringList arguments(argv, argv + argc);
  const auto line = CommandLine::Parse(arguments);
  if (line.request == CommandLine::Request::Play) return Play(line, argv, arguments);
  std::puts(line.request == CommandLine::Request::Help ? qPrintable(CommandLine::Help())
                                                       : "keltrum-solitaire " KELTRUM_VERSION);
  return EXIT_SUCCESS;
} catch (const StartupError& error) {
  std::fprintf(stderr, "keltrum-solitaire: %s\n", error.what());
  return EXIT_FAILURE;
}
