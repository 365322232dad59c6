/*
 * Runs jobs on a pool of their own and carries each outcome back through a promise and future. The
 * handle owns the future, and both its destructor and move assignment wait for the work.
 */
#include "engine/tasks/JobHandle.h"

#include <QThreadPool>

#include "engine/core/Console.h"
#include "engine/tasks/CrossThread.h"

namespace {

QThreadPool& Jobs() {
  static QThreadPool pool;
  return pool;
}

}  // namespace

JobHandle JobHandle::Schedule(std::function<void()> work) {
  // Shared, because the pool copies what it runs.
  auto promise = std::make_shared<std::promise<void>>();
  JobHandle handle(promise->get_future());
  CrossThread::Start(Jobs(), [work = std::move(work), promise] {
    try {
      work();
      promise->set_value();
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return handle;
}

JobHandle& JobHandle::operator=(JobHandle&& other) noexcept {
  if (this != &other) {
    Join();
    _done = std::move(other._done);
  }
  return *this;
}

JobHandle::~JobHandle() {
  Join();
}

bool JobHandle::IsCompleted() const {
  return !_done.valid() || _done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void JobHandle::Complete() {
  // `get` leaves the future invalid, so a second call returns at once and an error is rethrown
  // only once.
  if (_done.valid()) _done.get();
}

void JobHandle::Join() noexcept {
  // Guarded, because `Complete` may rethrow the work's error and this function is `noexcept`.
  Console::Guarded([this] { Complete(); });
}
