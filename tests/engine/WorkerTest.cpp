#include <thread>

#include "engine/core/PendingIo.h"
#include "engine/tasks/Worker.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

TEST(Worker, RunsOffTheMainThreadAndEndsOnItInALaterEventCountedAsPendingIo) {
  Driver app;
  const auto main = std::this_thread::get_id();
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

}  // namespace
