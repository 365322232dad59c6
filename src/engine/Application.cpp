#include "engine/Application.h"

#include <QCoreApplication>

#include "engine/core/Console.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

namespace {

CancellationSource& Exit() {
  static CancellationSource exit;
  return exit;
}

}  // namespace

QString Application::Version() {
  return QCoreApplication::applicationVersion();
}

CancellationToken Application::ExitToken() {
  return Exit().Token();
}

void Application::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  if (!isPaused) Time::SkipTimeAway();
  Lifecycle::NotifyPause(isPaused);
  Console::Guarded([&] { PauseChanged.Raise(isPaused); });
  // A phone may end a paused app without another word.
  if (isPaused) Preferences::Save();
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  Lifecycle::NotifyFocus(hasFocus);
  Console::Guarded([&] { FocusChanged.Raise(hasFocus); });
}

void Application::Quit(int exitCode) {
  if (!_requestedExitCode) _requestedExitCode = exitCode;
}

void Application::AnnounceQuit() {
  Lifecycle::NotifyQuit();
  Console::Guarded([] { Quitting.Raise(); });
  // What the cancellation wakes must already see the app as ending, or it would go on as if nothing happened.
  _isPlaying = false;
  Exit().Cancel();
}
