/*
 * Passes actions to the main thread through one locked queue, which `Poller` empties in its
 * update. Actions pushed before the poller exists wait in the queue until its first update. A
 * separate path turns an engine wait into a task, by running it as a routine that settles a
 * `TaskSource`.
 */
#include "framework/threading/ThreadHelper.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/LockedQueue.h"
#include "framework/tasks/TaskUtil.h"
#include "framework/threading/RoutineHost.h"

namespace ThreadHelper {
namespace {

// Created at first use, so that it is ready even for calls made before `main`.
LockedQueue<std::function<void()>>& QueuedActions() {
  static LockedQueue<std::function<void()>> actions;
  return actions;
}

/// Holds errors back until all the work has had its turn.
class ExceptionAggregator {
 public:
  void Wrap(const std::function<void()>& action) {
    try {
      action();
    } catch (...) {
      _exceptions.push_back(std::current_exception());
    }
  }

  void ThrowAndClearPendingExceptions() {
    auto pending = std::exchange(_exceptions, {});
    // A single error keeps its own type; two or more arrive as one `AggregateError`.
    if (pending.size() == 1) std::rethrow_exception(pending.front());
    if (!pending.empty()) throw AggregateError(std::move(pending));
  }

 private:
  std::vector<std::exception_ptr> _exceptions;
};

// The `try` spans the whole body, so a wait that throws fails the task instead of leaving it open.
Routine RunYieldInstruction(std::shared_ptr<WaitInstruction> instruction, TaskSource<> source) try {
  co_await *instruction;
  source.SetResult();
} catch (...) {
  source.SetError(std::current_exception());
}

}  // namespace

void QueueForMainThread(std::function<void()> action) {
  QueuedActions().Push(std::move(action));
}

void RunOnMainThread(std::function<void()> action) {
  ThreadDetect::IsMainThread() ? action() : QueueForMainThread(std::move(action));
}

// Not a coroutine itself, so a null instruction throws at the call and not through the task.
Task<> RunRoutineAsTask(std::shared_ptr<WaitInstruction> instruction) {
  if (!instruction) throw ArgumentNullError("cyi");
  const TaskSource<> source;
  RoutineHost::Start(RunYieldInstruction(std::move(instruction), source));
  return source.GetTask();
}

Task<> Poller::EnsureCreated() {
  ThreadDetect::ThrowIfNotMainThread();
  if (!Application::IsPlaying() || _instance) co_return;
  // No frame runs after the exit, so the wait below would end without a word.
  const auto warnOnExit = Application::ExitToken().OnCancelled(
      [] { Console::Warning("ThreadHelper: app is exiting, not creating poller"); });
  co_await TaskUtil::WaitForFramesTask(kNUM_FRAMES_INIT_DELAY, Application::ExitToken());
  _instance = SceneObject::AddComponent<Poller>(SceneObject::Create("ThreadHelper.Poller", Scenes::Persistent()));
}

// Goes on until the queue is empty, so an action queued by a running one still gets its turn in
// this frame.
void Poller::OnUpdate() {
  ExceptionAggregator errors;
  while (const auto action = QueuedActions().Pop()) errors.Wrap(*action);
  errors.ThrowAndClearPendingExceptions();
}

}  // namespace ThreadHelper
