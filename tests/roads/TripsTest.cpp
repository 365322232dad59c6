// Many visits to the dashboard and the game leave nothing behind: every object that a trip makes goes with it.

#include <private/qhooks_p.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"

namespace {

/// Every live object of every thread, the server's and the device's too.
class ObjectCensus {
 public:
  ObjectCensus() {
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
  }
  ~ObjectCensus() {
    qtHookData[QHooks::AddQObject] = 0;
    qtHookData[QHooks::RemoveQObject] = 0;
  }

  /// The count of each class. Qt's thread pools start and retire worker threads as the load comes and goes, each
  /// with an event dispatcher of its own, so those two are counted apart from the rest.
  static std::map<std::string, int> Take() {
    const std::scoped_lock lock(_mutex);
    std::map<std::string, int> counts;
    int poolThreads = 0;
    for (const QObject* object : _live) {
      const std::string name = object->metaObject()->className();
      if (name == "QThreadPoolThread") ++poolThreads;
      ++counts[name];
    }
    counts["QEventDispatcherUNIX"] -= poolThreads;
    counts.erase("QThreadPoolThread");
    return counts;
  }

 private:
  static void Added(QObject* object) {
    const std::scoped_lock lock(_mutex);
    _live.insert(object);
  }
  static void Removed(QObject* object) {
    const std::scoped_lock lock(_mutex);
    _live.erase(object);
  }

  static inline std::mutex _mutex;
  static inline std::set<const QObject*> _live;
};

bool IsOnDashboard() {
  return Driver::HasArrived() && Scenes::IsLoaded(SceneChecker::kDashboard);
}

/// A profile on which a first run agreed to the terms and reached its game.
struct ReturningPlayer {
  ReturningPlayer() {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver earlier({.profile = profile.path()});
      earlier.Start();
    }));
  }

  const QTemporaryDir profile;
};

TEST(Trips, TwoHundredBetweenDashboardAndGameLeaveAsManyObjectsAsTwo) {
  constexpr int kTrips = 200;
  const ReturningPlayer player;
  const ObjectCensus census;
  GameDriver game({.profile = player.profile.path()});
  game.Start();
  ASSERT_TRUE(IsOnDashboard());

  std::map<std::string, int> afterSecond;
  for (int trip = 1; trip <= kTrips; ++trip) {
    game.PlayFromDashboard();
    game.Tap("Back");
    game.Tap("Leave Game");
    ASSERT_TRUE(game.WaitUntil([&] { return IsOnDashboard() && game.Shown("Play"); })) << "trip " << trip;
    // Late answers and deferred deletions settle before the count.
    game.Advance(2);
    if (trip == 2) afterSecond = ObjectCensus::Take();
  }
  EXPECT_EQ(ObjectCensus::Take(), afterSecond);
}

}  // namespace
