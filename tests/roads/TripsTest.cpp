// Many visits to the dashboard and the game leave nothing behind: every object that a trip makes goes with it.

#include <gmock/gmock.h>

#include <QTcpSocket>
#include <private/qhooks_p.h>

#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "data/config/AppSettings.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "roads/ReturningPlayer.h"

namespace {

/// One end of a connection: a client's, whose peer is the server's port, or the server's, which listens on it.
struct SocketEnd {
  const QThread* thread;
  quint16 localPort;
  quint16 peerPort;
  QAbstractSocket::SocketState state;
};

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

  /// The count of each class. Two pools grow with the load and not with the trips, so they are counted apart: Qt's
  /// thread pools start and retire worker threads, each with an event dispatcher of its own, and the server calls
  /// keep as many connections alive as were ever in flight at once, each a socket with its engine and the notifiers
  /// that the engine makes as it needs them, at both ends.
  static std::map<std::string, int> Take() {
    const std::scoped_lock lock(_mutex);
    std::map<std::string, int> counts;
    for (const QObject* object : _live) {
      if (!IsAdoptedThread(object)) ++counts[TypeName(object)];
    }
    counts["QEventDispatcherUNIX"] -= counts["QThreadPoolThread"];
    for (const char* pooled : {"QThreadPoolThread", "QTcpSocket", "QNativeSocketEngine", "QSocketNotifier"}) {
      counts.erase(pooled);
    }
    return counts;
  }

  /// Threads of libraries that call into Qt, such as the media framework's streaming threads, are adopted as they
  /// first do, and live as long as those libraries keep them in their own pools. Such a thread's object lives in the
  /// thread itself.
  static bool IsAdoptedThread(const QObject* object) {
    const auto* thread = qobject_cast<const QThread*>(object);
    return thread && thread->thread() == thread;
  }

  /// A QML file that is loaded by its address, rather than as a type of its module, is named anew each time it is
  /// compiled again.
  static std::string TypeName(const QObject* object) {
    const std::string name = object->metaObject()->className();
    return name.substr(0, name.find("_QMLTYPE_"));
  }

  static int Count(const char* className) {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(
        _live, [&](const QObject* object) { return qstrcmp(object->metaObject()->className(), className) == 0; }));
  }

  /// The ends of the connections kept alive. An object that is being destroyed has left its derived classes behind
  /// by the time it is counted off, so a socket is read only while it is whole.
  static std::vector<SocketEnd> LiveSockets() {
    const std::scoped_lock lock(_mutex);
    std::vector<SocketEnd> ends;
    for (const QObject* object : _live) {
      if (qstrcmp(object->metaObject()->className(), "QTcpSocket") != 0) continue;
      const auto* socket = static_cast<const QTcpSocket*>(object);
      ends.push_back({socket->thread(), socket->localPort(), socket->peerPort(), socket->state()});
    }
    return ends;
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

/// The classes whose counts grew between two censuses, with both counts, so that a failure names what grew. Fewer is
/// no leak: a connection that has been idle for long is let go with its channels and timers.
std::map<std::string, std::pair<int, int>> Growth(const std::map<std::string, int>& before,
                                                  const std::map<std::string, int>& after) {
  std::map<std::string, std::pair<int, int>> growth;
  for (const auto& [name, count] : before) growth[name].first = count;
  for (const auto& [name, count] : after) growth[name].second = count;
  std::erase_if(growth, [](const auto& entry) { return entry.second.second <= entry.second.first; });
  return growth;
}

/// The census once late answers and deferred deletions have settled: two takes a second apart agree.
std::map<std::string, int> SettledCensus(Driver& driver) {
  std::map<std::string, int> census = ObjectCensus::Take();
  EXPECT_TRUE(driver.WaitUntil([&] {
    driver.Advance(1);
    const std::map<std::string, int> earlier = std::exchange(census, ObjectCensus::Take());
    return earlier == census;
  }));
  return census;
}

/// What goes beyond the pools of connections to the server, whatever the load made of them: each network access
/// manager runs its requests on a thread of its own, and at most six at once to one host and port, each on a
/// connection that it keeps for the next; the web engine keeps as many for each of its profiles. The server lets a
/// connection go once its client has. The ends whose clients are not in this process are the web engine's.
std::vector<std::string> ConnectionsBeyondTheirPools(quint16 serverPort) {
  constexpr int kConnectionsPerHost = 6;
  const std::vector<SocketEnd> ends = ObjectCensus::LiveSockets();
  std::map<const QThread*, int> clientsByManager;
  std::set<quint16> clientPorts;
  for (const SocketEnd& end : ends) {
    if (end.peerPort != serverPort) continue;
    ++clientsByManager[end.thread];
    clientPorts.insert(end.localPort);
  }
  std::vector<std::string> beyond;
  for (const auto& [manager, count] : clientsByManager) {
    if (count > kConnectionsPerHost) beyond.push_back(fmt::format("one manager holds {} connections", count));
  }
  int fromOtherProcesses = 0;
  for (const SocketEnd& end : ends) {
    if (end.localPort != serverPort) continue;
    if (end.state != QAbstractSocket::ConnectedState) {
      beyond.push_back(fmt::format("the server holds a connection from port {} that its client let go", end.peerPort));
    }
    if (!clientPorts.contains(end.peerPort)) ++fromOtherProcesses;
  }
  if (const int webProfiles = ObjectCensus::Count("QQuickWebEngineProfile");
      fromOtherProcesses > kConnectionsPerHost * webProfiles) {
    beyond.push_back(
        fmt::format("the web engine holds {} connections with {} profiles", fromOtherProcesses, webProfiles));
  }
  return beyond;
}

bool IsOnDashboard() {
  return Driver::HasArrived() && Scenes::IsLoaded(SceneChecker::kDashboard);
}

TEST(Trips, TwoHundredBetweenDashboardAndGameLeaveAsManyObjectsAsTwo) {
  constexpr int kTrips = 200;
  // A phone that shows the reminders would make its notices' views on the first of them, half-way through.
  const ReturningPlayer player({.notificationsAllowed = false});
  const ObjectCensus census;
  GameDriver game({.profile = player.profile.path(), .notificationsAllowed = false});
  game.Start();
  ASSERT_TRUE(IsOnDashboard());

  std::map<std::string, int> afterSecond;
  for (int trip = 1; trip <= kTrips; ++trip) {
    game.PlayFromDashboard();
    game.Tap("Back");
    game.Tap("Leave Game");
    ASSERT_TRUE(game.WaitUntil([&] { return IsOnDashboard() && game.Shown("Play"); })) << "trip " << trip;
    game.Advance(2);
    if (trip == 2) afterSecond = SettledCensus(game);
  }
  // A slow machine may still hold a late answer or a deferred deletion; a leak never goes away.
  EXPECT_TRUE(game.WaitUntil([&] { return Growth(afterSecond, ObjectCensus::Take()).empty(); }, 10));
  EXPECT_THAT(Growth(afterSecond, ObjectCensus::Take()), testing::IsEmpty());
  // A connection may be closing as it is counted; one that leaked stays.
  const quint16 serverPort = AppSettings::OnServer(QUrl("/")).port();
  EXPECT_TRUE(game.WaitUntil([&] { return ConnectionsBeyondTheirPools(serverPort).empty(); }, 10));
  EXPECT_THAT(ConnectionsBeyondTheirPools(serverPort), testing::IsEmpty());
}

}  // namespace
