#include "engine/tasks/Wait.h"

namespace {

/// The routines that wait for a turn for heavy work and have not had it yet.
int heavyWorkWaiting = 0;

/// One routine's wait for a turn: it counts as waiting from its making until it takes a frame or goes.
class HeavyTurn {
 public:
  HeavyTurn() { ++heavyWorkWaiting; }
  ~HeavyTurn() {
    if (!_isTaken) --heavyWorkWaiting;
  }
  Q_DISABLE_COPY_MOVE(HeavyTurn)

  bool TryTake() {
    static qint64 taken = -1;
    if (Time::FrameCount() == taken) return false;
    taken = Time::FrameCount();
    _isTaken = true;
    --heavyWorkWaiting;
    return true;
  }

 private:
  bool _isTaken = false;
};

}  // namespace

void FrameWait::Suspend(Coroutine& coroutine) {
  // The condition may stop its own coroutine, and so destroy this wait, while it runs.
  auto isOver = [this, condition = std::move(_isOver), waiter = coroutine.weak_from_this()] {
    try {
      return condition();
    } catch (...) {
      if (!waiter.expired()) _error = std::current_exception();
      return true;
    }
  };
  _scheduled = Scheduler::When(std::move(isOver), coroutine.Resumer(), _phase);
  coroutine.Suspend();
}

void FrameWait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
}

FrameWait WaitInstruction::operator co_await() {
  return Wait::While([this] { return KeepWaiting(); });
}

namespace Wait {

FrameWait NextFrame() {
  return {[] { return true; }, FrameWait::FirstCheck::Later};
}

FrameWait EndOfFrame() {
  return {[] { return true; }, FrameWait::FirstCheck::Later, Scheduler::Phase::EndOfFrame};
}

FrameWait Seconds(double seconds, TimeBase base) {
  return {Time::After(seconds, base), FrameWait::FirstCheck::Later};
}

FrameWait TurnForHeavyWork() {
  return {[turn = std::make_shared<HeavyTurn>()] { return turn->TryTake(); }, FrameWait::FirstCheck::Later};
}

bool IsHeavyWorkWaiting() {
  return heavyWorkWaiting > 0;
}

FrameWait Until(std::function<bool()> condition) {
  return {std::move(condition), FrameWait::FirstCheck::AtOnce};
}

FrameWait While(std::function<bool()> condition) {
  return Until(std::not_fn(std::move(condition)));
}

}  // namespace Wait
