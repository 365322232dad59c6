// What a coroutine awaits to let frames pass: `co_await Wait::Seconds(0.5);`
#pragma once

#include <functional>

#include "engine/tasks/Coroutine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

/// Lives in the waiting coroutine's frame, so its condition is never asked after that coroutine has gone.
class [[nodiscard]] FrameWait {
 public:
  enum class FirstCheck { AtOnce, Later };

  FrameWait(std::function<bool()> isOver, FirstCheck firstCheck, Scheduler::Phase phase = Scheduler::Phase::Update)
      : _isOver(std::move(isOver)), _firstCheck(firstCheck), _phase(phase) {}

  bool await_ready() { return _firstCheck == FirstCheck::AtOnce && _isOver(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Suspend(frame.promise().Control());
  }

  /// An error thrown by the condition surfaces here.
  void await_resume() const;

 private:
  void Suspend(Coroutine& coroutine);

  std::function<bool()> _isOver;
  FirstCheck _firstCheck;
  Scheduler::Phase _phase;
  std::exception_ptr _error;
  Registration _scheduled;
};

/// The base of custom waits. When awaited it is asked at once, then once a frame.
class WaitInstruction {
 public:
  virtual ~WaitInstruction() = default;

  virtual bool KeepWaiting() = 0;
  /// Prepares the instruction for another wait.
  virtual void Reset() {}

  FrameWait operator co_await();
};

namespace Wait {

FrameWait NextFrame();
/// After the late updates of this frame, before destroyed objects go.
FrameWait EndOfFrame();
/// Even zero seconds end only in the next frame.
FrameWait Seconds(double seconds, TimeBase base = TimeBase::Scaled);
/// For work that holds its frame for tens of milliseconds, such as a start that the process makes once: resumes in a
/// later frame that no other such work has taken, and takes it, so that two never stall the same picture. The frame
/// loop begins that frame as soon as the picture before it shows.
FrameWait TurnForHeavyWork();
/// For the frame loop: whether a routine waits for such a turn.
bool IsHeavyWorkWaiting();
/// These two do not suspend when the condition allows going on already.
FrameWait Until(std::function<bool()> condition);
FrameWait While(std::function<bool()> condition);

}  // namespace Wait
