#include <QFile>
#include <QRegularExpression>

#include "data/identifiers/UserTrackingManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

constexpr auto kZero = UserTrackingManager::kZeroGuid;
constexpr auto kGuidKey = "zorvoDeviceGUID";
constexpr auto kLuidKey = "appAccountLUID";

/// Consent as a test gives it. While `holdsFetches` is set, the fetches wait even when tracking is allowed.
class Tracker final : public UserTrackingManager {
 public:
  bool isAllowed = true;
  bool holdsFetches = false;
  std::vector<std::function<void()>> waiting;

  void Allow() {
    isAllowed = true;
    for (const auto& action : std::exchange(waiting, {})) action();
  }

 protected:
  bool IsTrackingAllowed() const override { return isAllowed; }
  void WhenTrackingAllowed(std::function<void()> action) override {
    isAllowed && !holdsFetches ? action() : waiting.push_back(std::move(action));
  }
};

Tracker& CreateTracker(const std::function<void(Tracker&)>& configure = {}) {
  return *SceneObject::AddComponent<Tracker>(SceneObject::Create("UserTrackingManager", Scenes::Persistent()),
                                             configure);
}

/// This app's store, then those of the two sister apps that the cases install.
struct Stores {
  QString own, mahjong, puzzle;
};

Stores Read(const QString& key) {
  const auto value = [&](AppStore& store) { return store.Value(key).value_or(""); };
  return {value(TheDevice().OwnStore()), value(TheDevice().Sister(Apps::kMahjong)->Store()),
          value(TheDevice().Sister(Apps::kPuzzle)->Store())};
}

void Write(const QString& key, const Stores& stores) {
  const auto write = [&](AppStore& store, const QString& value) {
    if (!value.isEmpty()) store.Write(key, value);
  };
  write(TheDevice().OwnStore(), stores.own);
  write(Install(Apps::kMahjong).Store(), stores.mahjong);
  write(Install(Apps::kPuzzle).Store(), stores.puzzle);
}

void PrintTo(const Stores& stores, std::ostream* out) {
  *out << Format("own '{0}', mahjong '{1}', puzzle '{2}'", stores.own, stores.mahjong, stores.puzzle).toStdString();
}
bool operator==(const Stores& a, const Stores& b) {
  return a.own == b.own && a.mahjong == b.mahjong && a.puzzle == b.puzzle;
}

const QRegularExpression kZorvoDeviceGuid("^[A-Za-z0-9]{28}$");

TEST(UserTrackingManager, AFreshInstallMakesBothDeviceGuidsAndHasNoGuestAccount) {
  Driver app;
  StartOnDevice(app);
  Install(Apps::kMahjong);
  CreateTracker();
  EXPECT_TRUE(kZorvoDeviceGuid.match(UserTrackingManager::ZorvoDeviceGuid()).hasMatch());
  EXPECT_EQ(TheDevice().OwnStore().Value(kGuidKey), UserTrackingManager::ZorvoDeviceGuid());
  EXPECT_EQ(TheDevice().Sister(Apps::kMahjong)->Store().Value(kGuidKey), UserTrackingManager::ZorvoDeviceGuid());
  EXPECT_THAT(UserTrackingManager::AppDeviceGuid().toStdString(),
              MatchesRegex("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
  EXPECT_EQ(Preferences::GetString("appDeviceGUID"), UserTrackingManager::AppDeviceGuid());
  EXPECT_EQ(UserTrackingManager::Luid(), "");
  EXPECT_THAT(app.ConsoleLines(), IsSupersetOf({HasText("UserTrackingManager: No LUIDs found in prefs"),
                                                HasText("UserTrackingManager: No Zorvo device GUID found in prefs")}));
}

TEST(UserTrackingManager, TheDeviceGuidsOfTheMakersAppsAreReconciled) {
  struct Case {
    Stores before;
    bool providerFails;
    /// Empty for a new one.
    QString chosen;
    Stores after;
    QString line;
  };
  const Case cases[] = {
      {{"A", "A", ""}, false, "A", {"A", "A", ""}, "Loaded Zorvo device GUID from prefs: <hidden>"},
      {{"", "B", ""}, false, "B", {"B", "B", ""}, "Copying Zorvo device GUID to local zorvo prefs"},
      {{"A", "B", ""},
       false,
       "A",
       {"A", "A", "A"},
       "Multiple device guids found, overwriting with first value '<hidden>'"},
      // A read across apps that fails must not cost the device its id.
      {{"A", "B", ""}, true, "A", {"A", "B", ""}, "keeping this app's own"},
      {{"", "B", ""}, true, "", {"", "B", ""}, "failed to replicate new Zorvo device GUID to other apps"},
  };
  for (const auto& [before, providerFails, chosen, after, line] : cases) {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver app;
      StartOnDevice(app);
      Write(kGuidKey, before);
      TheDevice().knobs.providerFails = providerFails;
      CreateTracker();
      const QString guid = UserTrackingManager::ZorvoDeviceGuid();
      if (chosen.isEmpty()) {
        EXPECT_TRUE(kZorvoDeviceGuid.match(guid).hasMatch()) << guid.toStdString();
      } else {
        EXPECT_EQ(guid, chosen);
      }
      EXPECT_EQ(Read(kGuidKey), after);
      EXPECT_THAT(app.ConsoleLines(), Contains(HasText(line)));
    })) << line.toStdString();
  }
}

TEST(UserTrackingManager, TheGuestAccountOfTheNewestProviderWinsAndIsWrittenEverywhere) {
  struct Case {
    Stores before;
    bool providerFails;
    QString chosen;
    Stores after;
    QStringList lines;
  };
  const Case cases[] = {
      {{"", "", ""}, false, "", {"", "", ""}, {"No LUIDs found in prefs"}},
      {{"", "M_L", ""}, false, "M_L", {"M_L", "M_L", "M_L"}, {"Saving found luid to prefs"}},
      {{"O_L", "M_L", "P_L"}, false, "P_L", {"P_L", "P_L", "P_L"}, {"Multiple luids found in prefs: P_L, O_L, M_L"}},
      // A read across apps that fails must not lose the guest account.
      {{"O_L", "M_L", ""}, true, "O_L", {"O_L", "M_L", ""}, {"keeping this app's own"}},
  };
  for (const auto& [before, providerFails, chosen, after, lines] : cases) {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver app;
      StartOnDevice(app);
      Write(kLuidKey, before);
      TheDevice().Sister(Apps::kPuzzle)->facts.providerVersionCode = 5;
      TheDevice().knobs.providerFails = providerFails;
      CreateTracker();
      EXPECT_EQ(UserTrackingManager::Luid(), chosen);
      EXPECT_EQ(Read(kLuidKey), after);
      for (const QString& line : lines) EXPECT_THAT(app.ConsoleLines(), Contains(HasText(line)));
    })) << lines.join("; ").toStdString();
  }
}

TEST(UserTrackingManager, AReinstalledAppTakesTheSharedIdsBackFromItsSisterApp) {
  const QTemporaryDir profile;
  QString guid;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartOnDevice(app);
    Install(Apps::kMahjong);
    CreateTracker();
    UserTrackingManager::SetLuid("G_L", false);
    EXPECT_EQ(TheDevice().Sister(Apps::kMahjong)->Store().Value(kLuidKey), std::nullopt);
    UserTrackingManager::SetLuid("G_L", true);
  }));
  ASSERT_TRUE(QFile::remove(profile.filePath("device/com.tembrix.keltrumsolitaire.json")));
  ASSERT_TRUE(QFile::remove(profile.filePath("preferences.json")));

  Driver app({.profile = profile.path()});
  StartOnDevice(app);
  const QString shared = TheDevice().Sister(Apps::kMahjong)->Store().Value(kGuidKey).value_or("");
  CreateTracker();
  EXPECT_EQ(UserTrackingManager::ZorvoDeviceGuid(), shared);
  EXPECT_EQ(TheDevice().OwnStore().Value(kGuidKey), shared);
  EXPECT_EQ(UserTrackingManager::Luid(), "G_L");
  EXPECT_EQ(TheDevice().OwnStore().Value(kLuidKey), "G_L");
}

TEST(UserTrackingManager, WithoutConsentTheSystemIdsAreZeroUntilItComes) {
  Driver app;
  StartOnDevice(app);
  Tracker& tracker = CreateTracker([](Tracker& tracker) { tracker.isAllowed = false; });
  EXPECT_EQ(tracker.AdvertisingId(), kZero);
  EXPECT_EQ(tracker.AppSetId(), kZero);
  EXPECT_EQ(tracker.Idfv(), kZero);
  EXPECT_FALSE(tracker.AdvertiserIdTracking());
  EXPECT_TRUE(tracker.WaitForReadyAsync().Succeeded());

  tracker.Allow();
  app.Step(3);
  EXPECT_EQ(tracker.AdvertisingId(), TheDevice().AdvertisingId());
  EXPECT_TRUE(tracker.AdvertiserIdTracking());
  EXPECT_EQ(tracker.AppSetId(), TheDevice().AppSetId());
  EXPECT_THAT(app.ConsoleLines(), IsSupersetOf({HasText("advertisingId = " + TheDevice().AdvertisingId()),
                                                HasText("androidAppSetId = " + TheDevice().AppSetId())}));
}

TEST(UserTrackingManager, AnAdvertisingIdThatComesAfterTheTimeOutStillReplacesTheZeroGuid) {
  Driver app;
  StartOnDevice(app);
  TheDevice().knobs.advertisingId.seconds = 9;
  TheDevice().knobs.appSetId.fails = true;
  const double start = Time::Now(TimeBase::Real);
  Tracker& tracker = CreateTracker();
  app.Await(tracker.WaitForReadyAsync());
  EXPECT_NEAR(Time::Now(TimeBase::Real) - start, 7.5, 0.1);
  EXPECT_EQ(tracker.AdvertisingId(), kZero);
  EXPECT_EQ(tracker.AppSetId(), kZero);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("timed out waiting for advertising id after 7.5s")));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning),
              Contains(HasText("timed out waiting to fetch android app set id")));

  app.Advance(1.6);
  EXPECT_EQ(tracker.AdvertisingId(), TheDevice().AdvertisingId());
  EXPECT_TRUE(tracker.AdvertiserIdTracking());
}

TEST(UserTrackingManager, AnAnswerWithoutAnAdvertisingIdIsTheZeroGuid) {
  struct Case {
    SimulatedDevice::IdAnswer answer;
    QString line;
  };
  const Case cases[] = {
      {{.instead = kZero}, "advertisingId = 00000000-0000-0000-0000-000000000000"},
      {{.instead = ""}, "returned advertising id is empty"},
      {{.fails = true}, "failed to fetch advertising id!"},
  };
  for (const auto& [answer, line] : cases) {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver app;
      StartOnDevice(app);
      TheDevice().knobs.advertisingId = answer;
      Tracker& tracker = CreateTracker();
      app.Step(3);
      EXPECT_EQ(tracker.AdvertisingId(), kZero);
      EXPECT_FALSE(tracker.AdvertiserIdTracking());
      EXPECT_THAT(app.ConsoleLines(), Contains(HasText(line)));
      EXPECT_EQ(app.ConsoleLines(Console::Level::Warning).filter("returned advertising id is empty").size(),
                answer.instead == "" ? 1 : 0);
    })) << line.toStdString();
  }
}

TEST(UserTrackingManager, TheReadyWaitGivesUpAfterTenSeconds) {
  Driver app;
  StartOnDevice(app);
  const double start = Time::Now(TimeBase::Real);
  Tracker& tracker = CreateTracker([](Tracker& tracker) { tracker.holdsFetches = true; });
  app.Await(tracker.WaitForReadyAsync());
  EXPECT_NEAR(Time::Now(TimeBase::Real) - start, 10, 0.1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText(Format("timed out waiting for user tracking data! adid ; appsetid ; idfv {0}; "
                                         "zorvoDeviceGuid <hidden>; appDeviceGuid {1}",
                                         kZero, UserTrackingManager::AppDeviceGuid()))));
  EXPECT_EQ(tracker.AdvertisingId(), kZero);
  EXPECT_EQ(tracker.AppSetId(), kZero);
  EXPECT_TRUE(tracker.WaitForReadyAsync().Succeeded());
}

}  // namespace
