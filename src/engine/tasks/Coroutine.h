// Controls one coroutine frame: it is resumed only while all its owners live, and destroyed when one of them goes.
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/tasks/TaskState.h"

class Coroutine : public std::enable_shared_from_this<Coroutine> {
 public:
  explicit Coroutine(std::coroutine_handle<> frame) : _frame(frame) {}

  void AddOwner(const Owner& owner);

  /// The last thing an awaiter does in `await_suspend`: a coroutine that was stopped while it ran is destroyed here,
  /// and the awaiter with it.
  void Suspend();
  /// A callback that resumes the coroutine, unless it has ended by then.
  std::function<void()> Resumer();
  /// The same for a coroutine that waits for a task. Should it have been stopped by then, the task's failure was
  /// meant for a coroutine that ended cancelled with its owner: it is noted as a warning, not as an uncaught error.
  std::function<void()> Resumer(std::weak_ptr<detail::TaskOutcome> awaited);
  /// Destroys the frame, so that its locals clean up and its task ends cancelled. A running coroutine goes on to its
  /// next suspension first.
  void Stop();

  /// Called by the promise as the frame goes away.
  void Forget();

 private:
  /// False when the coroutine has ended or is stopped now.
  bool Resume();
  bool ShouldStop() const;

  std::coroutine_handle<> _frame;
  std::vector<CancellationToken> _owners;
  std::vector<Registration> _registrations;
  bool _isRunning = true;
  bool _isStopRequested = false;
};
