/*
 * Checks the keys attached to crash reports: how values are shortened, when they are sent, and how
 * they are stacked and counted. The tests read the journal of what reached the reporter, so
 * repeated and empty values show up in order. Before Initialize, Set only caches; Initialize sends
 * the cache and the keys describing the build and the app, and from then on changes of scene,
 * focus and game status are followed as well. Calls belong on the main thread.
 */
#include <thread>

#include "backend/crash_keys/CrashReportKeys.h"
#include "engine/scene/Scenes.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Key = CrashReportKeys::Key;

namespace {

/// The values that reached the crash reporter under one key, in order.
QStringList Sent(const Driver& app, const QString& key) {
  QStringList values;
  for (const Json& entry : app.Journal("crash_key")) {
    if (entry["key"] == key.toStdString()) values << QString::fromStdString(entry["value"]);
  }
  return values;
}

// Key and value share 1024 bytes, and the three dots count towards them. For 2000 letters under
// the nine bytes of "BuildType" the lengths tried are 1024, 1016 and 1008; the last is the first
// within 1015, which leaves 1005 letters and the dots.
TEST(CrashReportKeys, ValuesAreCutToFitTheReporterTogetherWithTheirKey) {
  Driver app;
  const QString longKey(600, 'k');
  const struct {
    QString key;
    QString value;
    QString sent;
  } cases[] = {
      // 2000 is cut to 1024 first, then in steps of 8 until it fits the 1015 bytes that "BuildType" leaves.
      {"BuildType", QString(2000, 'a'), QString(1005, 'a') + "..."},
      {"BuildType", QString(1015, 'a'), QString(1015, 'a')},
      {"BuildType", QString(1016, 'a'), QString(1005, 'a') + "..."},
      // Only the first 512 characters of a key count, which leaves 512 bytes.
      {longKey, QString(600, 'v'), QString(509, 'v') + "..."},
      {QString(1100, 'k'), "eight ch", "eight ch"},
      // Sizes are counted in bytes of UTF-8.
      {"BuildType", QString(507, u'é'), QString(507, u'é')},
      {"BuildType", QString(600, u'é'), QString(501, u'é') + "..."},
  };
  // Cuts go by characters but the limit by bytes. For 600 times é, a length of 512 still takes 509
  // * 2 + 3 = 1021 bytes, while 504 takes 501 * 2 + 3 = 1005 and fits.
  for (const auto& [key, value, sent] : cases) {
    EXPECT_EQ(CrashReportKeys::TruncIfNeeded(key, value), sent) << key.size() << " " << value.size();
  }
}

TEST(CrashReportKeys, AreCachedUntilInitializedThenSentAtOnce) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  CrashReportKeys::Set(Key::AccountType, "none");
  // Replaces the cached value, so "none" never reaches the reporter.
  CrashReportKeys::Set(Key::AccountType, "limited");
  // Pop does not wait for Initialize: even with nothing on the stack it sends an empty value at
  // once.
  CrashReportKeys::Pop(Key::StreakWindow);
  EXPECT_THAT(Sent(app, "AccountType"), IsEmpty());
  EXPECT_THAT(Sent(app, "StreakWindow"), ElementsAre(""));

  CrashReportKeys::Initialize();
  EXPECT_THAT(Sent(app, "AccountType"), ElementsAre("limited"));
  EXPECT_THAT(Sent(app, "BuildType"), ElementsAre("Release"));
  EXPECT_THAT(Sent(app, "EnvironmentType"), ElementsAre("PROD"));
  EXPECT_THAT(Sent(app, "ActiveScene"), ElementsAre(Driver::kEmptyScene));
  EXPECT_THAT(Sent(app, "BackgroundState"), ElementsAre("foreground"));
  EXPECT_THAT(Sent(app, "WebViewPackageName"), ElementsAre("simulated.webview"));
  EXPECT_THAT(Sent(app, "ScenarioNum"), IsEmpty());
  EXPECT_THAT(Sent(app, "LoadedScenes"), IsEmpty());
  // The list of loaded scenes is sent a frame later than the other keys, so it needs this step.
  app.Step();
  EXPECT_THAT(Sent(app, "LoadedScenes"), ElementsAre(Driver::kEmptyScene));

  // What the keys follow from then on.
  app.DefineScene("game", "Item {}");
  app.Await(Scenes::Load("game", Scenes::Mode::Additive));
  app.Step();
  Application::SetFocus(false);
  PlatformGameManager::SetGameStatus(PlatformGameState::Playing);
  EXPECT_THAT(Sent(app, "LoadedScenes"), ElementsAre(Driver::kEmptyScene, "empty,game"));
  EXPECT_THAT(Sent(app, "BackgroundState"), ElementsAre("foreground", "background"));
  EXPECT_THAT(Sent(app, "PlatformGameState"), ElementsAre("Playing"));
  // The cached account type was sent by Initialize, but the dump of current keys does not list it.
  EXPECT_THAT(CrashReportKeys::GetCurrentlySetKeys(), Not(HasText("AccountType")));
}

TEST(CrashReportKeys, KeepAStackPerKeyThatSetReplaces) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  CrashReportKeys::Initialize();
  CrashReportKeys::Push(Key::SharedSignInState, "A");
  CrashReportKeys::Push(Key::SharedSignInState, "B");
  // The number in brackets is the depth of the stack, and the newest value comes first.
  EXPECT_THAT(CrashReportKeys::GetCurrentlySetKeys(), HasText("SharedSignInState [2]:\n\tB\n\tA\n\n"));
  // One pop more than there are entries. The first uncovers A and sends it again, the second
  // empties the stack and sends an empty value, and the third sends an empty value once more.
  for (int pop = 0; pop < 3; ++pop) CrashReportKeys::Pop(Key::SharedSignInState);
  EXPECT_THAT(Sent(app, "SharedSignInState"), ElementsAre("A", "B", "A", "", ""));
  EXPECT_THAT(CrashReportKeys::GetCurrentlySetKeys(), HasText("SharedSignInState = <empty>\n"));

  for (const QString value : {"1", "2", "3"}) CrashReportKeys::Push(Key::ZorvoPrefState, value);
  CrashReportKeys::Set(Key::ZorvoPrefState, "only");
  // Set dropped all three pushed values, so a single pop leads to an empty value and not back to
  // "3".
  CrashReportKeys::Pop(Key::ZorvoPrefState);
  EXPECT_THAT(Sent(app, "ZorvoPrefState"), ElementsAre("1", "2", "3", "only", ""));

  // Listed by name.
  const QString dump = CrashReportKeys::GetCurrentlySetKeys();
  EXPECT_LT(dump.indexOf("ActiveScene = empty\n"), dump.indexOf("BuildType = Release\n"));
}

TEST(CrashReportKeys, CountServerCallsInFlightByName) {
  Driver app;
  CrashReportKeys::Initialize();
  // The repeated name raises its count to 2, and the empty name is ignored and sends nothing.
  for (const QString name : {"zorvosdk-levelComplete", "getPolaroid_V3", "zorvosdk-levelComplete", ""}) {
    CrashReportKeys::AddInFlightCloudFunction(name);
  }
  // Ending a call that was never counted sends nothing either, so three adds and three removals
  // make the six values below. Names are listed in alphabetical order, and a name whose count
  // falls to zero disappears.
  CrashReportKeys::RemoveInFlightCloudFunction("never called");
  CrashReportKeys::RemoveInFlightCloudFunction("getPolaroid_V3");
  for (int end = 0; end < 2; ++end) CrashReportKeys::RemoveInFlightCloudFunction("zorvosdk-levelComplete");
  EXPECT_THAT(Sent(app, "InFlightFunctions"),
              ElementsAre("zorvosdk-levelComplete:1", "getPolaroid_V3:1, zorvosdk-levelComplete:1",
                          "getPolaroid_V3:1, zorvosdk-levelComplete:2", "zorvosdk-levelComplete:2",
                          "zorvosdk-levelComplete:1", ""));
}

TEST(CrashReportKeys, RefuseOtherThreads) {
  Driver app;
  QString error;
  // A thread of the standard library, whose join the thread sanitizer sees.
  std::jthread([&] {
    // The refusal has to be caught inside the thread, since an exception leaving its function
    // would end the process. The message is read only after the join, so the two threads never
    // touch it at once.
    try {
      CrashReportKeys::Set(Key::BannerVisible, "True");
    } catch (const InvalidOperationError& refusal) {
      error = refusal.Message();
    }
  }).join();
  EXPECT_EQ(error, "must be executed on main thread");
}

}  // namespace
