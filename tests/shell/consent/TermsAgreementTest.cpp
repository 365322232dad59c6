/*
 * Follows the agreement to the terms from the window to the stored record and on to the server.
 * The record is a pair of preferences, version and time, which the tests either write before the
 * app reads them or read after the button. AgreedImmediate and WaitForTermsAgreementAsync show who
 * is told and when. The last tests start the backend services and read its journal, once across
 * two processes that share a profile and once through failing calls.
 */
#include <QTemporaryDir>

#include "backend/startup/BackendManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/storage/Preferences.h"
#include "local/backend/LocalFunctions.h"
#include "shell/consent/TermsAgreement.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Spelled out here rather than taken from the code under test, so that a renamed key, which would
// lose the agreements already stored, fails the tests.
constexpr auto kVersionKey = "termsAgreementVersion";
constexpr auto kTimestampKey = "termsAgreementTimestamp";

// A double holds these 13-digit milliseconds exactly, as they are far below 2^53, and compares
// directly with the numbers in the JSON.
double Now() {
  return static_cast<double>(Time::UtcNow().toMSecsSinceEpoch());
}

// Text that is no number reads as 0, and the conversion ignores the default locale that a test may
// have set.
double StoredTimestamp() {
  return Preferences::GetString(kTimestampKey).toDouble();
}

TEST(TermsAgreement, TheWindowLinksToTheTermsAndItsButtonRecordsTheAgreement) {
  Driver app({.hasAgreedToTerms = false});
  // The record reads the same on every device.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  app.Start(Driver::kEmptyScene);
  QStringList notes;
  TermsAgreement::AgreedImmediate([&] { notes << "first"; });
  TermsAgreement::AgreedImmediate([&] { notes << "second"; });
  // Taken before the agreement, so that the same task can be seen unfinished now and finished
  // after the tap.
  const Task<> waiting = TermsAgreement::WaitForTermsAgreementAsync();

  TermsAgreement::Instance()->ShowStandardZorvoTermsDialog();
  app.Advance(0.5);
  app.Screenshot("terms-window");
  app.Tap("Read the Terms of Service");
  ASSERT_THAT(app.Journal("url_opened"), SizeIs(1));
  EXPECT_EQ(QUrl(app.Journal("url_opened")[0]["url"].get<QString>()).path(), "/pages/terms");
  // The device's browser comes to the front with the page, and the player comes back from it.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Back To App"); }));
  app.Tap("Back To App");
  // Opening the terms is not agreeing to them, so neither the observers nor the task may have
  // moved.
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(waiting.IsFinished());

  app.Tap("I Agree");
  EXPECT_EQ(Preferences::GetString(kVersionKey), "1.0.3");
  // Plain digits are required: a format that followed the German locale set above could give
  // "1.772.452.800.000".
  EXPECT_THAT(Preferences::GetString(kTimestampKey).toStdString(), testing::MatchesRegex("[0-9]{13}"));
  EXPECT_NEAR(StoredTimestamp(), Now(), 100);
  EXPECT_THAT(notes, ElementsAre("first", "second"));
  // The task has finished by the time the tap returns; the window, checked below, gets one more
  // step to go.
  EXPECT_TRUE(waiting.Succeeded());
  EXPECT_TRUE(TermsAgreement::AreTermsAgreed());
  app.Step();
  EXPECT_FALSE(app.Shown("Terms Window"));

  TermsAgreement::AgreedImmediate([&] { notes << "later"; });
  EXPECT_THAT(notes, ElementsAre("first", "second", "later"));
}

// One row of the table: what is stored before the start and what must come of it. An empty version
// or timestamp means that the key is not written at all.
struct StoredRecord {
  QString name;
  QString version;
  QString timestamp;
  // The answer right after the start, before the mediation SDK reports.
  bool isAgreed;
  /// What the ad mediation SDK's start then leads to.
  bool showsWindow;
};

class StoredRecords : public testing::TestWithParam<StoredRecord> {};

TEST_P(StoredRecords, DecideWhetherTheMediationSdkStartAgreesOrShowsTheWindow) {
  const StoredRecord& record = GetParam();
  Driver app({.hasAgreedToTerms = false});
  if (!record.version.isEmpty()) Preferences::SetString(kVersionKey, record.version);
  if (!record.timestamp.isEmpty()) Preferences::SetString(kTimestampKey, record.timestamp);
  app.Start(Driver::kEmptyScene);
  EXPECT_EQ(TermsAgreement::AreTermsAgreed(), record.isAgreed);

  bool ran = false;
  TermsAgreement::AgreedImmediate([&] { ran = true; });
  TermsAgreement::Instance()->OnMediationSdkInitialized();
  app.Step();
  EXPECT_EQ(bool(app.Shown("Terms Window")), record.showsWindow);
  // There are two outcomes and nothing between them: either the window is up and the observer
  // waits, or the terms count as agreed and the observer has run.
  EXPECT_EQ(ran, !record.showsWindow);
  EXPECT_EQ(TermsAgreement::AreTermsAgreed(), !record.showsWindow);
}

// "Current" shows that blanks and an exponent are accepted, as 1.7724528e12 is 1772452800000.
// "Older" has a good time but an outdated version, and is the one row that brings up the window.
// "None" and "UnreadableTime" are not agreed at first, and the SDK's start then agrees without
// asking. The names become part of the test names, so they hold no spaces.
INSTANTIATE_TEST_SUITE_P(, StoredRecords,
                         testing::Values(StoredRecord{"None", "", "", false, false},
                                         StoredRecord{"Current", "1.0.3", " 1.7724528e12 ", true, false},
                                         StoredRecord{"Older", "1.0.2", "1772452800000", false, true},
                                         StoredRecord{"UnreadableTime", "1.0.3", "yesterday", false, false}),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(TermsAgreement, AnUnreadableTimeIsDeletedAndReported) {
  Driver app({.hasAgreedToTerms = false});
  Preferences::SetString(kVersionKey, "1.0.3");
  Preferences::SetString(kTimestampKey, "yesterday");
  // The app is not started here: asking is enough to delete the time and report it, so this query
  // changes the stored state.
  EXPECT_FALSE(TermsAgreement::AreTermsAgreed());
  EXPECT_FALSE(Preferences::HasKey(kTimestampKey));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("TermsAgreement: Failed to parse terms agreement timestamp: yesterday")));
}

TEST(TermsAgreement, AFailingObserverIsReportedAndTheOthersStillRun) {
  Driver app({.hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  QStringList notes;
  TermsAgreement::AgreedImmediate([] { throw Error("broken observer"); });
  TermsAgreement::AgreedImmediate([&] {
    notes << "first";
    // Added while the observers are being run, it runs at once and so lands before "last".
    TermsAgreement::AgreedImmediate([&] { notes << "added while agreeing"; });
  });
  const QObject gone;
  TermsAgreement::AgreedImmediate(&gone, [&] { notes << "owner gone"; });
  // The owner ends before the agreement, so its observer is dropped without a note and without an
  // error.
  Owner::End(&gone);
  TermsAgreement::AgreedImmediate([&] { notes << "last"; });

  TermsAgreement::Instance()->OnTermsAgreedButtonPressed();
  EXPECT_THAT(notes, ElementsAre("first", "added while agreeing", "last"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("SaveTermsAgreementTimeAndVersion: exception type Error: broken observer")));
}

TEST(TermsAgreement, TheServerCopyIsBroughtUpToDateOncePerUserAndRun) {
  Driver app({.hasAgreedToTerms = false});
  app.Start(Driver::kEmptyScene);
  TermsAgreement& terms = *TermsAgreement::Instance();
  // Clearing the console first makes the result the count for this one update: 1 if a record was
  // sent, 0 if not.
  const auto recordingsAfter = [&](std::optional<TermsAgreement::ServerCopy> copy) {
    app.ClearConsole();
    terms.OnServerCopyUpdated(copy);
    return app.ConsoleLines().filter("recording terms agreement v 1.0.3").size();
  };
  EXPECT_EQ(recordingsAfter(TermsAgreement::ServerCopy{"1.0.3", 0}), 0) << "nothing is agreed yet";

  terms.OnTermsAgreedButtonPressed();
  const double agreedAt = StoredTimestamp();
  // No known copy is not the same as an outdated one, so nothing is sent.
  EXPECT_EQ(recordingsAfter(std::nullopt), 0);
  // The server may lag by two minutes: exactly 120,000 ms behind still counts as current, and one
  // millisecond more does not.
  EXPECT_EQ(recordingsAfter(TermsAgreement::ServerCopy{"1.0.3", agreedAt - 120'000}), 0);
  EXPECT_EQ(recordingsAfter(TermsAgreement::ServerCopy{"1.0.3", agreedAt - 120'001}), 1);
  // An older version would call for a record, but the line above has used up the one for this
  // user. This case must therefore stay last, or the cases before it would prove nothing.
  EXPECT_EQ(recordingsAfter(TermsAgreement::ServerCopy{"1.0.2", agreedAt}), 0) << "sent for this user already";
}

TEST(TermsAgreement, InATestLoopTheTermsAreAgreedAndEachServerCopyRenewsTheRecord) {
  Driver app({.hasAgreedToTerms = false});
  const FakeTestLab lab(1);
  app.Start(Driver::kEmptyScene);
  EXPECT_TRUE(TermsAgreement::AreTermsAgreed());
  EXPECT_TRUE(TermsAgreement::WaitForTermsAgreementAsync().Succeeded());

  QStringList stamps;
  for (int update = 0; update < 2; ++update) {
    // The copy is as current as it can be, and still the local record is stamped anew. The second
    // that passes after each round makes the two stamps differ.
    TermsAgreement::Instance()->OnServerCopyUpdated(TermsAgreement::ServerCopy{"1.0.3", Now()});
    stamps << Preferences::GetString(kTimestampKey);
    app.Advance(1);
  }
  EXPECT_THAT(stamps, SizeIs(2));
  EXPECT_THAT(stamps, Not(Contains("")));
  EXPECT_NE(stamps[0], stamps[1]);
}

/// The outcome of each server record of the agreement so far.
QStringList RecordOutcomes(const Driver& app) {
  QStringList outcomes;
  for (const Json& call : app.Journal("server_call")) {
    // Not every entry need have a function name, hence the lookup with a default.
    if (call.value("function", "") == "termsAgreement") outcomes << QString::fromStdString(call["outcome"]);
  }
  return outcomes;
}

// The scene holds the boot services alone. Callers rely on the backend being ready on return, as
// their server calls follow directly.
void StartServices(Driver& app) {
  app.DefineScene("boot", "Item { BootServices {} }");
  app.Start("boot");
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
}

TEST(TermsAgreement, TheServersCopyInTheRewardConfigurationIsBroughtUpToDateAndFoundCurrentInTheNextRun) {
  // Created first in this process, so the directory outlasts both runs that use it.
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver app({.profile = profile.path()});
    StartServices(app);
    // Fetching the configuration brings the server's copy of the agreement. It is empty for a new
    // guest, so a record is sent in the background, which the wait below sees through.
    const auto config = app.Await(UserDataManager::Instance()->GetUserRewardConfig(true));
    ASSERT_TRUE(config);
    // The "?" keeps a missing version apart from an empty one; just the empty one passes.
    EXPECT_EQ(config->TermsVersion().value_or("?"), "") << "a new guest has agreed to nothing yet on the server";
    ASSERT_TRUE(app.WaitUntil([&] { return RecordOutcomes(app) == QStringList{"ok"}; }));
    for (const Json& call : app.Journal("server_call")) {
      if (call.value("function", "") != "termsAgreement") continue;
      EXPECT_EQ(call["request"]["termsAgreedVersion"], "1.0.3");
      // The server gets the time at which the player agreed, as stored, and not the time of the
      // call.
      EXPECT_EQ(call["request"]["termsAgreedAt"].get<double>(), StoredTimestamp());
    }
  }));

  Driver app({.profile = profile.path()});
  StartServices(app);
  const auto config = app.Await(UserDataManager::Instance()->GetUserRewardConfig(true));
  ASSERT_TRUE(config);
  EXPECT_EQ(config->TermsVersion(), "1.0.3");
  EXPECT_EQ(config->TermsAgreedAt(), StoredTimestamp());
  // Two seconds give an unwanted record the time to show up in the journal before its absence is
  // checked.
  app.Advance(2);
  EXPECT_THAT(RecordOutcomes(app), IsEmpty());
  EXPECT_THAT(app.ConsoleLines().filter("recording terms agreement"), IsEmpty());
}

TEST(TermsAgreement, AServerRecordThatFailsIsTriedAgainWithBackOff) {
  Driver app;
  StartServices(app);

  dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link().FailNextCalls(2);
  TermsAgreement::RecordTermsAgreementFireAndForget();
  // The first try fails at once, the second 2 seconds later, and the third is due 4 seconds after
  // that, at about 6. So 5.5 seconds show two errors, and 6.5 show the success.
  app.Advance(5.5);
  EXPECT_THAT(RecordOutcomes(app), ElementsAre("error", "error")) << "two and four seconds apart";
  app.Advance(1);
  EXPECT_THAT(RecordOutcomes(app), ElementsAre("error", "error", "ok"));
  EXPECT_THAT(app.ConsoleLines().filter("Failed to update terms agreement. Error: Unavailable"), SizeIs(2));
  // A failure that is tried again does not count as a failure of the whole, so no error carries
  // this name.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error).filter("RecordTermsAgreementFireAndForget"), IsEmpty());
}

}  // namespace
