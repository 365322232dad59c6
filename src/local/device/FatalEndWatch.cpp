#include "local/device/FatalEndWatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace {

struct FatalSignal {
  int number;
  const char* name;
};

constexpr std::array kFatalSignals{FatalSignal{SIGSEGV, "SIGSEGV"}, FatalSignal{SIGBUS, "SIGBUS"},
                                   FatalSignal{SIGFPE, "SIGFPE"},   FatalSignal{SIGILL, "SIGILL"},
                                   FatalSignal{SIGABRT, "SIGABRT"}, FatalSignal{SIGTRAP, "SIGTRAP"},
                                   FatalSignal{SIGSYS, "SIGSYS"}};

}  // namespace

/// All that a signal handler needs, made beforehand: it may only write what is ready.
struct FatalEndWatch::Prepared {
  std::string markerPath;
  std::string partPath;
  std::array<QByteArray, kFatalSignals.size()> markers;
  std::array<struct sigaction, kFatalSignals.size()> before{};
  std::terminate_handler terminateBefore = nullptr;
  int uncaughtErrorReason = 0;
  MarkerText markerText;
};

namespace {

std::atomic<const FatalEndWatch::Prepared*> watching = nullptr;
/// The first fault is the one that ended the process: the abort that follows an uncaught error is no other.
std::atomic_flag hasEnded;

/// Only through the calls that a signal handler may make, and whole: a marker ends as it was or as it is told.
void WriteMarker(const FatalEndWatch::Prepared& prepared, const QByteArray& text) {
  const int file = open(prepared.partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  const bool isWhole = write(file, text.constData(), size_t(text.size())) == ssize_t(text.size());
  close(file);
  if (isWhole) rename(prepared.partPath.c_str(), prepared.markerPath.c_str());
}

void OnFatalSignal(int number) {
  const FatalEndWatch::Prepared* prepared = watching.load();
  size_t index = 0;
  while (index < kFatalSignals.size() && kFatalSignals[index].number != number) ++index;
  if (!prepared || index == kFatalSignals.size()) {
    signal(number, SIG_DFL);
  } else {
    if (!hasEnded.test_and_set()) WriteMarker(*prepared, prepared->markers[index]);
    sigaction(number, &prepared->before[index], nullptr);
  }
  // Held back until this returns, when the handler from before takes it; a faulting instruction faults again for it.
  raise(number);
}

void OnTerminate() {
  const FatalEndWatch::Prepared* prepared = watching.load();
  if (prepared && std::current_exception() && !hasEnded.test_and_set()) {
    const QString message = MessageOf(std::current_exception());
    WriteMarker(*prepared, prepared->markerText(prepared->uncaughtErrorReason,
                                                message.isEmpty() ? "uncaught error" : "uncaught error: " + message));
  }
  if (prepared && prepared->terminateBefore) prepared->terminateBefore();
  std::abort();
}

}  // namespace

FatalEndWatch::FatalEndWatch(const QString& markerPath, Reasons reasons, MarkerText markerText)
    : _prepared(std::make_unique<Prepared>()) {
  _prepared->markerPath = markerPath.toStdString();
  _prepared->partPath = _prepared->markerPath + ".part";
  _prepared->uncaughtErrorReason = reasons.uncaughtError;
  for (size_t index = 0; index < kFatalSignals.size(); ++index) {
    const auto [number, name] = kFatalSignals[index];
    _prepared->markers[index] = markerText(reasons.fatalSignal, Format("fatal signal {0} ({1})", number, name));
  }
  _prepared->markerText = std::move(markerText);

  const Prepared* none = nullptr;
  if (!watching.compare_exchange_strong(none, _prepared.get())) {
    throw InvalidOperationError("the end of the process is watched already");
  }
  hasEnded.clear();
  _prepared->terminateBefore = std::set_terminate(OnTerminate);
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  // A stack that overflowed leaves none to handle its fault on, except the one that the sanitizers set aside.
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t index = 0; index < kFatalSignals.size(); ++index) {
    sigaction(kFatalSignals[index].number, &action, &_prepared->before[index]);
  }
}

FatalEndWatch::~FatalEndWatch() {
  for (size_t index = 0; index < kFatalSignals.size(); ++index) {
    sigaction(kFatalSignals[index].number, &_prepared->before[index], nullptr);
  }
  std::set_terminate(_prepared->terminateBefore);
  watching.store(nullptr);
}
