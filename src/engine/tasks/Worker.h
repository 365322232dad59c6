// Runs a function on a worker thread and hands its outcome back to the main thread as a task.
#pragma once

#include <QThreadPool>

#include "engine/core/PendingIo.h"
#include "engine/tasks/CrossThread.h"
#include "engine/tasks/TaskSource.h"

namespace Worker {

/// The function runs on a thread of Qt's pool and must touch nothing that the main thread changes meanwhile. Its
/// value or error reaches the task in a later event of the main thread; until then the work counts as pending I/O,
/// so that a clock which is not real waits for it.
template <class Function, class T = std::invoke_result_t<Function&>>
Task<T> Run(Function function) {
  const TaskSource<T> source;
  auto pending = std::make_shared<const PendingIo>();
  auto work = [source = source, pending, function = std::move(function)]() mutable {
    std::optional<::detail::TaskValue<T>> value;
    std::exception_ptr error;
    try {
      if constexpr (std::is_void_v<T>) {
        function();
        value.emplace();
      } else {
        value.emplace(function());
      }
    } catch (...) {
      error = std::current_exception();
    }
    // The task's state travels on whole, so that its last holder is always on the main thread.
    CrossThread::PostToMainThread(
        [source = std::move(source), pending = std::move(pending), value = std::move(value), error]() mutable {
          if (error) {
            source.SetError(error);
          } else {
            source.SetResult(std::move(*value));
          }
        });
  };
  CrossThread::Start(*QThreadPool::globalInstance(), std::move(work));
  return source.GetTask();
}

}  // namespace Worker
