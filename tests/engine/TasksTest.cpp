/*
 * Exercises tasks, cancellation, the async lock and routines, partly by finishing a TaskSource by
 * hand and partly by stepping frames through Driver. Small coroutines write into a list of strings
 * or frame numbers, and the tests compare that record with the exact order expected. A step lasts
 * a sixtieth of a second, so frame numbers can be read as times. Tests about failures also read
 * what the app logged, because who was left to take a failure decides how it is reported.
 */
#include "engine/Application.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

using testing::ElementsAre;

// One line is logged before the await and one after it, so the log shows both that the coroutine
// runs at once and when it is resumed. If the awaited task fails or is cancelled, the second line
// is never reached and the outcome passes to the returned task.
Task<> NoteResult(Task<int> task, QString name, QStringList* log) {
  *log << name + " waits";
  const int value = co_await task;
  *log << name + QString::number(value);
}

Task<> Hold(AsyncLock* lock, QString name, QStringList* log, CancellationToken token = {}) {
  // The lock belongs to this local, so it is handed on when the coroutine's scope ends, whether by
  // returning or by the throw below.
  const auto held = co_await lock->Acquire(token);
  *log << name;
  co_await Wait::Seconds(1);
  if (name == "thrower") throw Error("while holding");
}

struct Holder : QObject {
  Task<> Hold(AsyncLock* lock, QString name, QStringList* log) {
    const auto held = co_await lock->Acquire();
    *log << name;
    // The condition never comes true, so the coroutine ends with its Holder, and with it the hold
    // on the lock.
    co_await Wait::Until([] { return false; });
  }
};

TEST(Task, StartsAtOnceAndResumesItsWaitersInOrder) {
  const TaskSource<int> source;
  QStringList log;
  NoteResult(source.GetTask(), "a", &log);
  NoteResult(source.GetTask(), "b", &log);
  // No Driver runs frames here, so the waiters resume inside SetResult: a7 and b7 are logged
  // before c is even started. The first outcome stands, which is why SetCancelled then returns
  // false.
  EXPECT_TRUE(source.SetResult(7));
  EXPECT_FALSE(source.SetCancelled());
  EXPECT_TRUE(NoteResult(source.GetTask(), "c", &log).Succeeded());
  EXPECT_THAT(log, ElementsAre("a waits", "b waits", "a7", "b7", "c waits", "c7"));
}

TEST(Task, PassesOnErrorsAndCancellationAndLogsOnlyFailuresNobodySaw) {
  Driver app;
  QStringList log;
  const TaskSource<int> failing;
  const TaskSource<int> cancelled;
  const Task<> seen = NoteResult(failing.GetTask(), "seen", &log);
  const Task<> dropped = NoteResult(cancelled.GetTask(), "dropped", &log);
  // The returned task is discarded, so nobody can look at this failure, whereas seen is kept and
  // asked for its own. Both fail with the same text, and the single line expected below shows that
  // just one of them is reported.
  NoteResult(failing.GetTask(), "unseen", &log);

  failing.SetError(TimeoutError("outer", std::make_exception_ptr(FormatError("inner"))));
  cancelled.SetCancelled();
  ASSERT_TRUE(seen.Failed());
  EXPECT_EQ(KindOf(ErrorAs<TimeoutError>(seen.Failure())->Inner()), "FormatError");
  EXPECT_TRUE(dropped.IsCancelled());
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("TimeoutError: outer")));
}

TEST(Task, AFailureWhoseWaiterIsGoneIsStillLogged) {
  Driver app;
  {
    const TaskSource<> request;
    // The owner is a temporary that dies at the end of this statement, so the callback has already
    // lost it when SetError comes.
    request.GetTask().OnFinished(std::make_unique<QObject>().get(), [](const Task<>&) {});
    request.SetError(Error("nobody left"));
  }
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("nobody left")));
}

TEST(Task, AFailureMeantForACoroutineThatEndedWithItsOwnerIsOnlyAWarning) {
  struct Panel : QObject {
    Task<> Show(Task<int> request, QStringList* log) { *log << QString::number(co_await request); }
  };
  Driver app;
  QStringList log;
  const TaskSource<int> request;
  auto panel = std::make_unique<Panel>();
  const Task<> showing = panel->Show(request.GetTask(), &log);
  // Destroying the panel cancels its coroutine at the await. The request is still open, so its
  // later failure finds a waiter that has ended.
  panel.reset();
  request.SetError(Error("offline"));
  EXPECT_TRUE(showing.IsCancelled());
  EXPECT_THAT(log, testing::IsEmpty());
  EXPECT_THAT(app.TakeUncaught(), testing::IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), testing::Contains(HasText("offline")));
}

TEST(Task, WorkThatACancellationLeftRunningMayFailAfterTheAppHasEnded) {
  Driver app;
  {
    // Source and tasks go at the end of this block, before the log is read, so a report made on
    // their release would be found too.
    const TaskSource<int> request;
    const Task<int> waited = Tasks::UnlessCancelled(request.GetTask(), Application::ExitToken());
    app.Quit();
    EXPECT_TRUE(waited.IsCancelled());
    request.SetError(Error("offline"));
  }
  EXPECT_THAT(app.TakeUncaught(), testing::IsEmpty()) << "the cancellation was its waiter's answer";
}

TEST(Task, AFailureThatComesAsTheAppEndsIsOnlyAWarningForWhomeverWouldHaveHandledItHasEndedToo) {
  Driver app;
  {
    const TaskSource<> request;
    request.GetTask().OnFinished(Application::ExitToken(), [](const Task<>&) {});
    app.Quit();
    request.SetError(Error("offline at the end"));
  }
  EXPECT_THAT(app.TakeUncaught(), testing::IsEmpty());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), testing::Contains(HasText("offline at the end")));
}

TEST(Task, ASharedObjectLivesUntilItsCoroutineEndsAndUnfinishedWorkIsReleasedAtExit) {
  struct Job : std::enable_shared_from_this<Job> {
    Task<> Run() { co_await TaskSource<>().GetTask(); }
  };
  Driver app;
  auto job = std::make_shared<Job>();
  const std::weak_ptr weak = job;
  // The exchange empties job, and the temporary pointer it returns dies with this statement. From
  // then on the running coroutine alone keeps the Job alive.
  const Task<> endless = std::exchange(job, {})->Run();
  app.Step();
  EXPECT_FALSE(weak.expired());
  app.Quit();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(endless.IsCancelled());
}

TEST(Task, CombinatorsRaceAndJoin) {
  Driver app;
  const CancellationSource source;
  const Task<> slow = Tasks::Delay(3);
  const Task<> abandoned = Tasks::UnlessCancelled(slow, source.Token());
  const Task<> all = Tasks::WhenAll<void>({Tasks::Delay(9, source.Token()), slow});
  // WhenAny gives the index of the first task to finish: the delay of 1 s beats the one of 3 s, so
  // 1. It leaves slow running with 2 s to go.
  EXPECT_EQ(app.Await(Tasks::WhenAny(slow, Tasks::Delay(1))), 1);

  source.Cancel();
  EXPECT_TRUE(abandoned.IsCancelled());
  // One part is cancelled by now, but WhenAll waits for every part before it takes an outcome.
  // Slow ends at 1 + 2 = 3 s, and only then does the cancellation show.
  EXPECT_FALSE(all.IsFinished());
  app.Advance(2);
  EXPECT_TRUE(slow.Succeeded());
  EXPECT_TRUE(all.IsCancelled());
}

TEST(Cancellation, LinksAndDeadlinesEndWithTheirSource) {
  Driver app;
  // With game time standing still, the deadline can pass only if it is counted in unscaled time.
  Time::SetScale(0);
  CancellationSource timed;
  timed.CancelAfter(2);
  const auto linked = CancellationSource::Linked({CancellationToken(), timed.Token()});
  // The linked source is a temporary, so its link to timed is gone after this statement and the
  // token it gave out is never cancelled.
  const CancellationToken released = CancellationSource::Linked({timed.Token()}).Token();

  app.Advance(1.95);
  EXPECT_FALSE(linked.IsCancelled());
  app.Advance(0.05);
  EXPECT_TRUE(linked.IsCancelled());
  EXPECT_FALSE(released.IsCancelled());
  EXPECT_TRUE(CancellationSource::Linked({timed.Token()}).IsCancelled());
}

TEST(AsyncLock, IsHandedOnInOrderHoweverAHolderOrWaiterEnds) {
  Driver app;
  AsyncLock lock;
  QStringList log;
  const CancellationSource impatience;
  auto holder = std::make_unique<Holder>();
  auto waiter = std::make_unique<Holder>();

  holder->Hold(&lock, "destroyed holder", &log);
  waiter->Hold(&lock, "destroyed waiter", &log);
  const Task<> impatient = Hold(&lock, "impatient", &log, impatience.Token());
  const Task<> thrower = Hold(&lock, "thrower", &log);
  const Task<> last = Hold(&lock, "last", &log);

  impatience.Cancel();
  waiter.reset();
  EXPECT_TRUE(impatient.IsCancelled());
  EXPECT_THAT(log, ElementsAre("destroyed holder"));
  // Cancelled and destroyed waiters have left the queue, so the lock passes to thrower. It throws
  // after a second, which releases the lock to last.
  holder.reset();
  app.Await(last);
  EXPECT_THAT(log, ElementsAre("destroyed holder", "thrower", "last"));
  EXPECT_TRUE(thrower.Failure());
  EXPECT_FALSE(lock.IsHeld());
}

Routine Waits(QList<qint64>* frames) {
  *frames << Time::FrameCount();
  co_await Wait::NextFrame();
  *frames << Time::FrameCount();
  co_await Wait::EndOfFrame();
  *frames << Time::FrameCount();
  co_await Wait::Until([] { return true; });
  *frames << Time::FrameCount();
  co_await Wait::Seconds(0);
  *frames << Time::FrameCount();
  co_await Wait::Seconds(0.5);
  *frames << Time::FrameCount();
}

Routine Nesting(Routine inner, bool* isDone) {
  co_await std::move(inner);
  *isDone = true;
}

TEST(Routine, WaitsLastExactlyAndANestedRoutineStopsWithItsParent) {
  Driver app;
  QList<qint64> whole;
  QList<qint64> stopped;
  bool isWholeDone = false;
  bool isStoppedDone = false;
  Nesting(Waits(&whole), &isWholeDone).Start(Owner::App());
  const RoutineHandle handle = Nesting(Waits(&stopped), &isStoppedDone).Start(Owner::App());
  app.Step();
  handle.Stop();
  app.Advance(1);

  // The body runs up to its first wait at once, in frame 0. NextFrame leads to frame 1, where
  // EndOfFrame and a condition that is already true both go on in the same frame. Seconds(0) still
  // costs a frame, and half a second is 30 more: 2 + 30 = 32.
  EXPECT_THAT(whole, ElementsAre(0, 1, 1, 1, 2, 32));
  EXPECT_THAT(stopped, ElementsAre(0, 1, 1, 1));
  EXPECT_TRUE(isWholeDone);
  EXPECT_FALSE(isStoppedDone);
}

Task<> TakesTurns(QString name, int turns, QStringList* log) {
  for (int turn = 0; turn < turns; ++turn) {
    // Each turn is asked for only once the last was had, so media queues again behind page, and
    // late, which asks after frame 1, comes behind both.
    co_await Wait::TurnForHeavyWork();
    *log << QString("%1 in %2").arg(name).arg(Time::FrameCount());
  }
}

TEST(Wait, HeavyWorkTakesAFrameOfItsOwnInTheOrderItAsked) {
  Driver app;
  QStringList log;
  TakesTurns("media", 2, &log);
  TakesTurns("page", 1, &log);
  app.Step();
  TakesTurns("late", 1, &log);
  app.Step(4);
  EXPECT_THAT(log, ElementsAre("media in 1", "page in 2", "media in 3", "late in 4"));
}

// It takes a pointer because the handle is assigned only after Start has returned, and Start
// already runs the body up to the first wait. That wait must therefore come before the handle is
// used. Stop does not cut the current step short; it keeps the next one from coming.
Routine StopsItself(const RoutineHandle* self, QStringList* log) {
  co_await Wait::NextFrame();
  self->Stop();
  *log << "rest of the step";
  co_await Wait::NextFrame();
  *log << "next step";
}

Routine AsksAFailingCondition() {
  co_await Wait::Until([] { return Time::FrameCount() < 2 ? false : throw FormatError("in a condition"); });
}

TEST(Routine, MayStopItselfAndItsErrorsAreLogged) {
  Driver app;
  QStringList log;
  RoutineHandle handle;
  handle = StopsItself(&handle, &log).Start(Owner::App());
  const RoutineHandle failing = AsksAFailingCondition().Start(Owner::App());
  app.Step(3);
  EXPECT_THAT(log, ElementsAre("rest of the step"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("in a condition")));
}

}  // namespace
