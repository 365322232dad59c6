/*
 * Checks when cancellation tokens fire that follow a component, a time limit, the app's exit or
 * the loading of a scene, and how waiting for a number of frames ends. A token is tied to these
 * through the guard it comes from, and one whose guard is gone no longer reacts. The driver
 * supplies time and frames, so limits are met exactly.
 */
#include "engine/scene/Scenes.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace ComponentExtensions;

namespace {

Component* NewComponent() {
  return SceneObject::AddComponent<Component>(SceneObject::Create("Worker"));
}

TEST(LifetimeTokens, FollowTheComponentWhileTheirGuardsLive) {
  Driver app;
  Component* component = NewComponent();
  const auto plain = DestroyedOrExitedCancellationToken(component);
  // A limit of 0 means none: this token is still alive after the timed one has run out.
  const auto unlimited = DestroyedExitedTimeOutCancellationToken(component, 0);
  const auto timed = DestroyedExitedTimeOutCancellationToken(component, 2);
  const auto source = DestroyedOrExitedCancellationTokenSource(component);
  // Every call makes a source of its own, so cancelling this one must leave the others alone.
  DestroyedOrExitedCancellationTokenSource(component).Cancel();
  // The guard dies when the lambda returns, so neither its limit of 1 nor the component's end
  // reaches the token.
  const auto released = [&] {
    const auto guard = DestroyedExitedTimeOutCancellationToken(component, 1);
    return guard.Token();
  }();
  const auto cancelled = [&] {
    return std::array{plain.Token().IsCancelled(), unlimited.Token().IsCancelled(), timed.Token().IsCancelled(),
                      source.IsCancelled(), released.IsCancelled()};
  };

  // 1.9 is just short of the limit of 2; the 0.2 after it makes 2.1 and passes it.
  app.Advance(1.9);
  EXPECT_THAT(cancelled(), Each(false));
  app.Advance(0.2);
  EXPECT_THAT(cancelled(), ElementsAre(false, false, true, false, false));
  SceneObject::Destroy(component);
  app.Step();
  EXPECT_THAT(cancelled(), ElementsAre(true, true, true, true, false));
}

TEST(LifetimeTokens, WithoutAComponentFollowOnlyTheExit) {
  Driver app;
  // The source insists on a component, whereas the guard below accepts null.
  EXPECT_THAT([] { return DestroyedOrExitedCancellationTokenSource(nullptr); },
              Fails<InvalidOperationError>("mb is null"));
  const auto guard = DestroyedOrExitedCancellationToken(nullptr);
  const auto task = TaskExtensions::AsTask(guard.Token());
  app.Step();
  EXPECT_FALSE(task.IsFinished());
  app.Quit();
  EXPECT_TRUE(task.IsCancelled());
  // A task made from a token that is already cancelled is cancelled from the start.
  EXPECT_TRUE(TaskExtensions::AsTask(guard.Token()).IsCancelled());
}

TEST(SceneLoadedToken, IsCancelledOnceByItsOwnSceneUnlessReleased) {
  Driver app;
  // The names differ only in case, and loading "Shop" must not cancel the token for "shop".
  for (const auto* name : {"shop", "Shop"}) app.DefineScene(name, "Item {}");
  const auto guard = TaskUtil::CreateSceneLoadedCancellationToken("shop");
  const auto released = [] {
    const auto shortLived = TaskUtil::CreateSceneLoadedCancellationToken("shop");
    return shortLived.Token();
  }();

  app.Await(Scenes::Load("Shop"));
  EXPECT_FALSE(guard.Token().IsCancelled());
  app.Await(Scenes::Load("shop"));
  EXPECT_TRUE(guard.Token().IsCancelled());
  // A second load adds no second warning, and the released token stays silent too.
  app.Await(Scenes::Load("shop"));
  EXPECT_FALSE(released.IsCancelled());
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), ElementsAre("scene 'shop' loaded, cancelling token"));
}

TEST(WaitForFramesTask, CountsFramesAndNoticesACancellationInTheNext) {
  Driver app;
  EXPECT_TRUE(TaskUtil::WaitForFramesTask(0).Succeeded());
  const CancellationSource source;
  const auto full = TaskUtil::WaitForFramesTask(5);
  const auto cut = TaskUtil::WaitForFramesTask(5, source.Token());
  // After 3 frames and the cancellation, the 4th ends `cut`, while `full` needs its 5th.
  app.Step(3);
  source.Cancel();
  app.Step();
  EXPECT_TRUE(cut.IsCancelled());
  EXPECT_FALSE(full.IsFinished());
  app.Step();
  EXPECT_TRUE(full.Succeeded());
}

}  // namespace
