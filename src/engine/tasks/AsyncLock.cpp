/*
 * Grants the lock by place in a shared queue of tickets: the front one holds it, and the others
 * suspend. Releasing the registration removes the ticket and, if it was in front, resumes the
 * next.
 */
#include "engine/tasks/AsyncLock.h"

#include "engine/core/Errors.h"

struct AsyncLock::Ticket {
  std::function<void()> resume;
};

AsyncLock::Acquisition::Acquisition(std::shared_ptr<Queue> queue, CancellationToken token)
    : _queue(std::move(queue)), _token(std::move(token)), _ticket(std::make_shared<Ticket>()) {}

bool AsyncLock::Acquisition::await_ready() {
  _token.ThrowIfCancelled();
  _queue->push_back(_ticket);
  _place = Registration([queue = _queue, ticket = _ticket] {
    const bool wasHolder = queue->front() == ticket;
    std::erase(*queue, ticket);
    if (wasHolder && !queue->empty()) std::exchange(queue->front()->resume, {})();
  });
  return _queue->size() == 1;
}

void AsyncLock::Acquisition::Suspend(Coroutine& coroutine) {
  _ticket->resume = coroutine.Resumer();
  _cancellation = _token.OnCancelled(coroutine.Resumer());
  coroutine.Suspend();
}

Registration AsyncLock::Acquisition::await_resume() {
  _cancellation.Release();
  // Cancellation resumes the waiter too, and then its ticket is usually not in front; throwing
  // gives up its place.
  if (_queue->front() != _ticket) throw CancelledError();
  return std::move(_place);
}
