/*
 * Checks when tracking starts and where its identifiers come from. Agreement to the terms enables
 * analytics and brings the push token and the analytics id, which Tracking then reports. The tests
 * compare those with the files that the simulated device keeps in the profile, and use the journal
 * to see what was sent.
 */
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/startup/Tracking.h"
#include "local/services/LocalPushMessaging.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// A missing file reads as a null string, which compares equal to an empty one.
QString Stored(const Driver& app, const QString& identifier) {
  QFile file(app.Profile() + "/device/" + identifier);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

LocalPushMessaging& Push() {
  return dynamic_cast<LocalPushMessaging&>(PushMessaging::Get());
}

TEST(Tracking, TheAgreementSwitchesCollectionOnAndBringsTheIdentifiersThatTheProfileKeeps) {
  const QTemporaryDir profile;
  // The first run happens in another process on the same profile, so the second one starts with
  // fresh memory but finds the stored files.
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path(), .hasAgreedToTerms = false});
    app.Start(Driver::kEmptyScene);
    app.Await(Tracking::AllowInitializationAsync());
  }));

  Driver app({.profile = profile.path(), .hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  EXPECT_FALSE(Tracking::AnalyticsEnabled());
  app.Await(Tracking::AllowInitializationAsync());
  EXPECT_TRUE(Tracking::AnalyticsEnabled());
  EXPECT_THAT(Stored(app, "push-token"), HasText("simulated-push:"));
  EXPECT_EQ(Tracking::BackendInstanceId(), Stored(app, "push-token"));
  EXPECT_THAT(Stored(app, "analytics-instance-id"), SizeIs(32));
  EXPECT_EQ(Tracking::BackendPseudoId(), Stored(app, "analytics-instance-id"));

  const QString firstToken = Stored(app, "push-token");
  // A renewed token must replace the old one both in the file and in what Tracking reports.
  Push().RenewToken();
  app.Step(2);
  EXPECT_NE(Tracking::BackendInstanceId(), firstToken);
  EXPECT_EQ(Tracking::BackendInstanceId(), Stored(app, "push-token"));
}

TEST(Tracking, UntilTheTermsAreAgreedNothingIsCollectedAndNoIdentifierFetched) {
  Driver app({.hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  const Task<> initialized = Tracking::InitializeAsync();
  initialized.OnFinished(Owner::App(), [](const Task<>&) {});
  app.Advance(1);
  // Set while the terms are still open, so this key must not appear in the journal.
  CrashReportKeys::Set(CrashReportKeys::Key::AccountType, "none");

  EXPECT_EQ(Json(app.Journal("crash_fatal")), Json::parse(R"([{"kind": "crash_fatal", "fatal": true}])"));
  EXPECT_THAT(app.Journal("crash_key"), Not(IsEmpty())) << "the keys cached so far go out first";
  for (const Json& key : app.Journal("crash_key")) EXPECT_NE(key["key"], "AccountType");
  EXPECT_FALSE(Tracking::AnalyticsEnabled());
  EXPECT_EQ(Tracking::BackendInstanceId(), std::nullopt);
  EXPECT_EQ(Tracking::BackendPseudoId(), std::nullopt);
}

TEST(Tracking, OnIosTheTokenArrivesOnlyThroughTheService) {
  Driver app({.build = {.isIos = true}, .hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  app.Await(Tracking::AllowInitializationAsync());
  app.Step();
  // On iOS the app does not request the token itself, yet it ends up with the one the service
  // delivers.
  EXPECT_THAT(app.ConsoleLines(), Not(Contains(HasText("fetching push token"))));
  EXPECT_EQ(Tracking::BackendInstanceId(), Stored(app, "push-token"));
}

class TokenFailures : public testing::TestWithParam<bool> {};

TEST_P(TokenFailures, AreReportedOutsideTestLoopsAndLeaveAnEmptyTokenInThem) {
  const bool isTestLoop = GetParam();
  Driver app({.hasAgreedToTerms = false});
  // The lab exists before the app starts, so start-up already sees a test loop.
  const std::optional<FakeTestLab> lab = isTestLoop ? std::optional<FakeTestLab>(std::in_place, 1) : std::nullopt;
  app.Start(Driver::kEmptyScene);
  Push().SetFailing(true);
  app.Await(Tracking::AllowInitializationAsync());
  app.Step();

  // In a test loop the failure gives an empty token and no report; otherwise the token stays unset
  // and one report is made. The analytics id arrives in both cases.
  EXPECT_EQ(Tracking::BackendInstanceId(), isTestLoop ? std::optional(QString()) : std::nullopt);
  EXPECT_THAT(app.Journal("crash_report"), SizeIs(isTestLoop ? 0 : 1));
  EXPECT_EQ(Tracking::BackendPseudoId(), Stored(app, "analytics-instance-id"));
}

INSTANTIATE_TEST_SUITE_P(, TokenFailures, testing::Bool(),
                         [](const auto& info) { return info.param ? "InATestLoop" : "Otherwise"; });

}  // namespace
