/*
 * Checks how work gets to other threads and how its outcome comes back to the main one. Atomic
 * flags hold the work in place while the tests look at the state in between, so no check depends
 * on how fast a thread is.
 */
#include <future>
#include <thread>

#include "engine/core/PendingIo.h"
#include "engine/tasks/CrossThread.h"
#include "engine/tasks/Worker.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

TEST(Worker, RunsOffTheMainThreadAndEndsOnItInALaterEventCountedAsPendingIo) {
  Driver app;
  const auto main = std::this_thread::get_id();
  // Work refers to this flag from its own thread, so it must outlive the work; awaiting the task
  // below makes sure of that.
  std::atomic<bool> release = false;
  const Task<std::thread::id> work = Worker::Run([&release] {
    while (!release) std::this_thread::yield();
    return std::this_thread::get_id();
  });
  EXPECT_FALSE(work.IsFinished());
  EXPECT_TRUE(PendingIo::Any());
  release = true;
  EXPECT_NE(app.Await(work), main);
  EXPECT_FALSE(PendingIo::Any());

  const Task<> failing = Worker::Run([] { throw FormatError("no good"); });
  EXPECT_THAT([&] { app.Await(failing); }, Fails<FormatError>("no good"));
}

TEST(CrossThread, APoolsWorkWaitsForThatPoolAloneAndTheMainThreadTakesItsTurnsInOrder) {
  Driver app;
  QThreadPool single;
  single.setMaxThreadCount(1);
  std::atomic<bool> release = false;
  std::promise<std::thread::id> first;
  std::promise<std::thread::id> second;
  std::promise<void> elsewhere;
  CrossThread::Start(single, [&] {
    while (!release) std::this_thread::yield();
    first.set_value(std::this_thread::get_id());
  });
  CrossThread::Start(single, [&] { second.set_value(std::this_thread::get_id()); });
  CrossThread::Start(*QThreadPool::globalInstance(), [&] { elsewhere.set_value(); });
  // The single pool's only thread is still held by the first job, so this can be ready only if the
  // global pool does not wait for it.
  EXPECT_EQ(elsewhere.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  release = true;
  // Both results are awaited here, so neither job still uses these locals when the test ends.
  // Equal ids show that one thread ran both.
  EXPECT_EQ(first.get_future().get(), second.get_future().get());

  std::vector<int> ran;
  // The thread only posts; the pushes happen on the main thread while WaitUntil runs, so the
  // vector needs no lock. Joining first means all three are posted by then.
  std::jthread([&ran] {
    for (const int number : {1, 2, 3}) CrossThread::PostToMainThread([&ran, number] { ran.push_back(number); });
  }).join();
  ASSERT_TRUE(app.WaitUntil([&] { return ran.size() == 3; }));
  EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3));
}

}  // namespace
