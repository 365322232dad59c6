// A first-in, first-out lock for coroutines: `const auto held = co_await lock.Acquire();`
#pragma once

#include <deque>

#include "engine/tasks/Coroutine.h"

/// Not re-entrant. A holder or waiter that is stopped gives up its place.
class AsyncLock {
  struct Ticket;
  using Queue = std::deque<std::shared_ptr<Ticket>>;

 public:
  class [[nodiscard]] Acquisition {
   public:
    Acquisition(std::shared_ptr<Queue> queue, CancellationToken token);

    bool await_ready();

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
      Suspend(frame.promise().Control());
    }

    /// The guard that holds the lock.
    Registration await_resume();

   private:
    void Suspend(Coroutine& coroutine);

    std::shared_ptr<Queue> _queue;
    CancellationToken _token;
    std::shared_ptr<Ticket> _ticket;
    Registration _place;
    Registration _cancellation;
  };

  /// Throws `CancelledError` when `token` is cancelled before the lock is free.
  Acquisition Acquire(CancellationToken token = {}) { return {_queue, std::move(token)}; }
  bool IsHeld() const { return !_queue->empty(); }

 private:
  /// The first ticket holds the lock.
  std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};
