/*
 * Registers coin counters with the shared target lists and checks which one a lookup returns as
 * counters start and stop tracking, are hidden or are destroyed. Make gives each counter an item
 * of its own, so a test can hide or destroy one without touching the others. The last test leaves
 * the lists aside and checks a counter's own reaction to flights and hits.
 */
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "ui/targets/StreakCoinTarget.h"
#include "ui/targets/TargetList.h"
#include "ui/targets/ZorvoCoinTarget.h"

namespace {

class Counters : public testing::Test {
 protected:
  Counters() { app.Start(Driver::kEmptyScene); }

  template <class T>
  T& Make(const QString& type, const QString& settings) {
    QQuickItem* counter = app.Instantiate(QString("Item { %1 { %2 } }").arg(type, settings));
    return *Find::On<T>(counter);
  }

  static ZorvoCoinTarget* PointsTarget() {
    // The lookup's return value is not used, so the null start is what stands for an empty list.
    ZorvoCoinTarget* target = nullptr;
    TargetList::GetTargetZorvoPointCoin(target);
    return target;
  }

  Driver app;
};

TEST_F(Counters, TheLowestOrderComesFirstAndOfEqualOrdersTheFirstRegistered) {
  ZorvoCoinTarget* none = &Make<ZorvoCoinTarget>("ZorvoCoinTarget", "order: 0");
  none->StopTracking();
  EXPECT_EQ(PointsTarget(), nullptr);

  // Registered ahead of the two with order 0, so it would win if registration alone decided.
  auto& later = Make<ZorvoCoinTarget>("ZorvoCoinTarget", "order: 5");
  auto& first = Make<ZorvoCoinTarget>("ZorvoCoinTarget", "order: 0");
  auto& twin = Make<ZorvoCoinTarget>("ZorvoCoinTarget", "order: 0");
  EXPECT_EQ(PointsTarget(), &first);
  // Starting again while already tracked must not move the counter behind its twin.
  first.StartTracking();
  // Leaving and coming back puts the twin at the end of its order, so first still wins.
  twin.StopTracking();
  twin.StartTracking();
  EXPECT_EQ(PointsTarget(), &first);

  SceneObject::Destroy(first.Item());
  app.Step();
  EXPECT_EQ(PointsTarget(), &twin);
  twin.StopTracking();
  EXPECT_EQ(PointsTarget(), &later);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), testing::IsEmpty());
}

TEST_F(Counters, AHiddenCounterStaysUnlessItTracksOnlyWhileShown) {
  auto& always = Make<StreakCoinTarget>("StreakCoinTarget", "order: 1");
  auto& whileShown = Make<StreakCoinTarget>("StreakCoinTarget", "order: 0; trackOnlyWhenActive: true");
  StreakCoinTarget* target = nullptr;
  EXPECT_TRUE(TargetList::GetTargetStreakCoin(target));
  EXPECT_EQ(target, &whileShown);

  SceneObject::SetActive(whileShown.Item(), false);
  // Both counters are hidden now, but only the one with trackOnlyWhenActive leaves the list.
  SceneObject::SetActive(always.Item(), false);
  TargetList::GetTargetStreakCoin(target);
  EXPECT_EQ(target, &always) << "still there while hidden";
  SceneObject::SetActive(whileShown.Item(), true);
  TargetList::GetTargetStreakCoin(target);
  EXPECT_EQ(target, &whileShown);
}

TEST_F(Counters, AnEntryWhoseCounterWentBehindTheListsBackIsDroppedWithAnError) {
  // Being disabled, this counter does not register itself. It is added by hand below, so nothing
  // takes its entry out when it is destroyed.
  auto& stray = Make<ZorvoCoinTarget>("ZorvoCoinTarget", "order: 0; enabled: false");
  auto& kept = Make<ZorvoCoinTarget>("ZorvoCoinTarget", "order: 3");
  TargetList::AddZorvoPointCoinTarget(&stray, 0);
  SceneObject::Destroy(stray.Item());
  app.Step();
  EXPECT_EQ(PointsTarget(), &kept);
  // The first lookup has already dropped the dead entry, so this one must not log the error again.
  EXPECT_EQ(PointsTarget(), &kept);
  EXPECT_THAT(
      app.ConsoleLines(Console::Level::Error),
      testing::ElementsAre("a null entry was found in the ZorvoPointCoinTarget target list. Make sure these are "
                           "being removed properly."));
}

TEST_F(Counters, APointsCounterHearsOfFlightsAndSwellsOnHits) {
  QQuickItem* counter = app.Instantiate(R"(
    Item {
      ZorvoCoinTarget { scaleOnEventEffect: swell }
      ScaleOnEventEffect { id: swell }
    })");
  auto& target = *Find::On<ZorvoCoinTarget>(counter);
  QList<bool> activations;
  QObject::connect(&target, &ZorvoCoinTarget::activated, [&](bool value) { activations << value; });
  target.Activate(true);
  target.Hit();
  EXPECT_TRUE(target.IsScaled());
  target.Activate(false);
  // The hit between the two calls swells the counter but reports no activation.
  EXPECT_EQ(activations, (QList<bool>{true, false}));
}

}  // namespace
