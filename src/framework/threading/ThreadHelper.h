// Carries work onto the main thread.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "framework/threading/ThreadDetect.h"

namespace ThreadHelper {

/// From any thread, the main one too: the action runs when the poller next empties the queue.
void QueueForMainThread(std::function<void()> action);

/// At once on the main thread, where an error reaches the caller; queued from any other.
void RunOnMainThread(std::function<void()> action);

/// The same for work with a result. An error fails the task and nothing else.
template <class Function, class T = std::invoke_result_t<Function&>>
  requires(!std::is_void_v<T>)
Task<T> RunOnMainThread(Function function) {
  const TaskSource<T> source;
  RunOnMainThread([source, function = std::move(function)]() mutable {
    try {
      source.SetResult(function());
    } catch (...) {
      source.SetError(std::current_exception());
    }
  });
  return source.GetTask();
}

/// Ends when the wait is over, whatever scenes load meanwhile. Main thread only.
Task<> RunRoutineAsTask(std::shared_ptr<WaitInstruction> instruction);

/// Empties the queue once a frame. An error stops no other action: it is thrown when all have run.
class Poller : public Component {
 public:
  /// For start-up: creates the one poller a few frames from now.
  static Task<> EnsureCreated();

 protected:
  void OnUpdate() override;

 private:
  static constexpr int kNUM_FRAMES_INIT_DELAY = 5;

  static inline QPointer<Poller> _instance;
};

}  // namespace ThreadHelper
