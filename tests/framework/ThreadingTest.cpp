/*
 * Checks that work handed over from other threads runs on the main thread, in order and without
 * loss, and where its errors go. A poller object, which appears only some frames after the start,
 * drains the queue in each frame; until then queued work waits. Functions return their results and
 * failures through tasks, and a wait run as a task is checked again as frames pass.
 */
#include <thread>

#include "engine/scene/Scenes.h"
#include "framework/threading/RoutineHost.h"
#include "framework/threading/ThreadHelper.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

constexpr auto kPoller = "ThreadHelper.Poller";

void StartWithPoller(Driver& app) {
  app.Start(Driver::kEmptyScene);
  // A failed assertion leaves only this helper, so the calling test would go on without a poller.
  ASSERT_TRUE(app.WaitUntil([] { return Find::Named(kPoller); }));
}

TEST(ThreadHelper, WorkFromAnotherThreadWaitsForThePollerAndKeepsItsOrder) {
  Driver app;
  std::vector<int> ran;
  std::jthread([&] {
    EXPECT_THAT(ThreadDetect::ThrowIfNotMainThread, Fails<InvalidOperationError>("must be executed on main thread"));
    // Off the main thread this only queues, while the same call on the main thread below runs at
    // once, which puts 0 first.
    for (const int number : {1, 2}) ThreadHelper::RunOnMainThread([&ran, number] { ran.push_back(number); });
  }).join();
  ThreadHelper::RunOnMainThread([&] { ran.push_back(0); });

  app.Start(Driver::kEmptyScene);
  app.Step(4);
  EXPECT_FALSE(Find::Named(kPoller));
  app.Step();
  EXPECT_TRUE(Find::Named(kPoller));
  EXPECT_THAT(ran, ElementsAre(0));
  app.Step();
  EXPECT_THAT(ran, ElementsAre(0, 1, 2));

  app.Await(Scenes::Load(Driver::kEmptyScene));
  // The inner action is queued while the outer one runs and is still done in the same frame.
  ThreadHelper::QueueForMainThread([&] { ThreadHelper::QueueForMainThread([&] { ran.push_back(3); }); });
  app.Step();
  EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3));
}

TEST(ThreadHelper, ErrorsAreThrownAfterAllActionsOfTheFrameHaveRun) {
  Driver app;
  StartWithPoller(app);
  bool hasRun = false;
  ThreadHelper::QueueForMainThread([] { throw TimeoutError("alone"); });
  ThreadHelper::QueueForMainThread([&] { hasRun = true; });
  app.Step();
  EXPECT_TRUE(hasRun);
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText("TimeoutError: alone")));

  // Two errors of one frame are thrown together as an AggregateError, while the single one above
  // keeps its own type.
  for (const char* message : {"one", "two"}) ThreadHelper::QueueForMainThread([=] { throw Error(message); });
  app.Step(2);
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(AllOf(HasText("AggregateError"), HasText("(one) (two)"))));
}

TEST(ThreadHelper, AFunctionsOutcomeGoesToItsTaskOnly) {
  Driver app;
  StartWithPoller(app);
  const auto fail = []() -> int { throw TimeoutError("late"); };
  EXPECT_EQ(ThreadHelper::RunOnMainThread([] { return 7; }).Result(), 7);
  const Task<int> failedHere = ThreadHelper::RunOnMainThread(fail);
  EXPECT_THAT([&] { failedHere.Result(); }, Fails<TimeoutError>("late"));

  std::optional<Task<bool>> onMain;
  std::optional<Task<int>> failed;
  std::jthread([&] {
    onMain = ThreadHelper::RunOnMainThread(ThreadDetect::IsMainThread);
    failed = ThreadHelper::RunOnMainThread(fail);
  }).join();
  if (!onMain || !failed) FAIL() << "the thread made both tasks";
  EXPECT_TRUE(app.Await(*onMain));
  EXPECT_THAT([&] { app.Await(*failed); }, Fails<TimeoutError>("late"));
}

TEST(ThreadHelper, NothingIsLostWhileThreadsQueueDuringTheDrain) {
  Driver app;
  StartWithPoller(app);
  int count = 0;
  std::vector<std::jthread> workers(4);
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      // The count needs no lock, because the increments run only on the main thread.
      for (int i = 0; i < 2000; ++i) ThreadHelper::RunOnMainThread([&] { ++count; });
    });
  }
  // The workers may still be queueing during these frames. Clearing the vector joins them, so the
  // last step finds all that remains, and 4 times 2000 gives 8000.
  app.Step(200);
  workers.clear();
  app.Step();
  EXPECT_EQ(count, 8000);
}

TEST(ThreadHelper, QuittingBeforeThePollerExistsIsSaidOnce) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  // Two frames are too few for the poller, which appears in the fifth.
  app.Step(2);
  app.Quit();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              ElementsAre("ThreadHelper: app is exiting, not creating poller"));
}

TEST(RoutineHost, AWaitRunAsATaskOutlivesItsScene) {
  struct Gate : WaitInstruction {
    bool KeepWaiting() override { return isClosed; }
    bool isClosed = true;
  };
  Driver app;
  app.Start(Driver::kEmptyScene);
  EXPECT_THAT([] { ThreadHelper::RunRoutineAsTask(nullptr); }, Fails<ArgumentNullError>("cyi"));

  const auto gate = std::make_shared<Gate>();
  const Task<> wait = ThreadHelper::RunRoutineAsTask(gate);
  // The load replaces the scene, yet the wait goes on and ends one frame after the gate opens.
  app.Await(Scenes::Load(Driver::kEmptyScene));
  EXPECT_FALSE(wait.IsFinished());
  gate->isClosed = false;
  app.Step();
  EXPECT_TRUE(wait.Succeeded());

  struct Broken : WaitInstruction {
    bool KeepWaiting() override { throw FormatError("broken"); }
  };
  // No frame passes here, so KeepWaiting is first asked within the call itself.
  EXPECT_THAT([] { ThreadHelper::RunRoutineAsTask(std::make_shared<Broken>()).Result(); },
              Fails<FormatError>("broken"));
}

}  // namespace
