// The check that every test makes at its end: no secret of its run stands in the console or the journal. These tests
// leak on purpose, to show that the check finds it, and then take back what they leaked.
#include <QDir>
#include <QFile>

#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/identifiers/UserTrackingManager.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Stage.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// One string for all leaks, so that a test can look for the secret and the line it stands in with
// a single HasSubstr.
std::string Joined(const QStringList& leaks) {
  return leaks.join('\n').toStdString();
}

struct Line {
  const char* text;
  bool isLeak;
};

// GoogleTest finds this by its name and prints the text of a failing case with it, where it would
// otherwise show the bytes of the struct.
void PrintTo(const Line& line, std::ostream* out) {
  *out << line.text;
}

struct SecretLines : testing::TestWithParam<Line> {};

TEST_P(SecretLines, AreFoundAsWholeWordsAndByTheirShape) {
  // Every line gets a fresh watch with the same typed texts, so no case depends on another.
  SecretWatch watch;
  watch.Typed("Sturdy#Pass1");
  // Too short to be watched: the line with "abc" must pass, while the six characters of "452800"
  // are found.
  watch.Typed("abc");
  watch.Typed("452800");
  // A text that the player also typed where it shows is no secret, whichever came first.
  watch.Typed("ada.lovelace@mail.test");
  watch.TypedInTheClear("ada.lovelace@mail.test");
  watch.TypedInTheClear("grace@mail.test");
  watch.Typed("grace@mail.test");
  const QStringList leaks = watch.LeaksIn({GetParam().text});
  // Checks both directions: a missed secret fails, and so does a harmless line that is reported.
  EXPECT_EQ(leaks.isEmpty(), !GetParam().isLeak) << leaks.join('\n').toStdString();
}

// Sturdy#Pass1 is found as a word of its own but not within Sturdy#Pass12. Likewise 452800 is
// found before a full stop but not amid the digits of 1772452800000. The lines with tokens or an
// LNURL hold nothing that was typed, so their shape alone gives them away. The device GUID has
// "eyJ" in the middle of a word, which must not count as the start of a token.
INSTANTIATE_TEST_SUITE_P(
    , SecretLines,
    testing::Values(Line{"Auth: signing in with Sturdy#Pass1", true}, Line{"Sturdy#Pass12 is another", false},
                    Line{"a short one: abc", false},
                    Line{"Bearer eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiJ4In0.c2ln", true},
                    Line{"simulated.eyJpc3MiOiJnb29nbGUuY29tIiwic3ViIjoiMSJ9", true},
                    Line{"Generated new device GUID of 'AeIqi8EeyJzdFPSJ52G0VztfYx8l'", false},
                    Line{"wallet opens LNURL1DP68GURN8GHJ7MRWW4EXCTNXD9SHG6NPVCHXXMMD9AKXUATJDSKHQCTE", true},
                    Line{"GET http://127.0.0.1:4000/lnurl/withdraw/k3Y9fQ2 answered", true},
                    Line{"Handle LNURL of 98 characters for wallet voltpurse", false},
                    Line{R"({"kind":"server_call","answer":{"lnurl":"<hidden>"}})", false},
                    Line{"your code is 452800.", true}, Line{"agreed at 1772452800000", false},
                    Line{"Auth: Creating user for 'ada.lovelace@mail.test'", false},
                    Line{"Auth: Creating user for 'grace@mail.test'", false}));

TEST(SecretLeaks, InTheConsoleAndTheJournalAreFoundByTheDriver) {
  Driver app;
  app.Start();
  // The session file read further down comes from the guest's sign-in, so the backend has to be
  // ready first.
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }));

  QQuickItem* field = app.Instantiate("InputField { objectName: 'Secret Field'; masked: true; width: 300 }");
  field->setParentItem(Stage::Get());
  // Lifts the field above the rest of the stage, so that the tap lands on it and not on what the
  // app shows there.
  field->setZ(1000);
  app.Step();
  // The field's centre is in its own coordinates and has to be mapped to those of the stage before
  // the tap.
  app.Tap(field->mapToItem(Stage::Get(), field->boundingRect().center()));
  app.Type("Hidden#Word9");
  Console::Log("typed Hidden#Word9");
  // A leak is reported as the secret, a colon and the whole line it stands in.
  EXPECT_THAT(Joined(app.Leaks()), HasSubstr("Hidden#Word9: typed Hidden#Word9"));

  // Removes the printed line but leaves the text in the field, which shows that what is on the
  // screen is not searched.
  app.ClearConsole();
  EXPECT_THAT(app.Leaks(), IsEmpty()) << "a secret on the screen is fine";
  // This code was never typed here, so it has to be recognised without the help of the keyboard.
  Console::Warning("the code WELCOME100 is redeemed");
  EXPECT_THAT(Joined(app.Leaks()), HasSubstr("WELCOME100: the code"));
  app.ClearConsole();

  QFile session(QDir(app.Profile()).filePath("backend/session.json"));
  ASSERT_TRUE(session.open(QIODevice::ReadOnly));
  const QString refreshToken = Json::parse(session.readAll().toStdString())["refreshToken"].get<QString>();
  // The token travels under the harmless name "note", so hiding fields by their names would not
  // catch it. Awaiting the call makes sure that its journal entry is written before the search.
  app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::LevelCompleteFunc,
                                                   std::make_shared<Json>(Json{{"note", refreshToken}})));
  EXPECT_THAT(Joined(app.Leaks()), HasSubstr((refreshToken + ": {\"kind\":\"server_call\"").toStdString()));

  // ClearConsole does not reach the journal. Emptying the file keeps the check at the end of the
  // test from finding the token again.
  ASSERT_TRUE(QFile::resize(QDir(app.Profile()).filePath("journal.jsonl"), 0)) << "takes back the journal's leak";
}

TEST(SecretLeaks, TheDeviceGuidThatSignsItsGuestInIsWatchedAndNamedNowhere) {
  Driver app;
  // The guest of a device that the server does not know: refused once, and the next attempt makes this one's.
  TheDevice().OwnStore().Write("appAccountLUID", "Elsewhere_L");
  app.Start();
  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }));
  ASSERT_TRUE(Auth::User().IsLimitedAccount());
  // Read once the backend is ready, so it is the GUID made after the refusal, not one from before
  // it.
  const QString guid = UserTrackingManager::ZorvoDeviceGuid();

  SecretWatch watch;
  watch.CollectFrom(app.Profile());
  // Shows that the GUID is among the watched secrets. Without that, the empty list of leaks below
  // would prove nothing.
  EXPECT_THAT(watch.Secrets(), Contains(guid));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Generated new Zorvo device GUID of '<hidden>'")));
  // Exactly one refusal: the attempt with the unknown guest fails, and the next one succeeds.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning).filter("failed to sign in with zorvodeviceguid '<hidden>'"),
              SizeIs(1));
  EXPECT_THAT(app.Leaks(), IsEmpty());
  int guestSignIns = 0;
  for (const Json& call : app.Journal("server_call")) {
    if (call.value("function", "") != "zorvosdk-signInToLimitedAccount") continue;
    ++guestSignIns;
    EXPECT_EQ(call.value("request", Json::object()).value("zorvodeviceguid", ""), "<hidden>");
  }
  // The refused attempt and the successful one. Counting them also keeps the check in the loop
  // from passing because no sign-in was journaled.
  EXPECT_EQ(guestSignIns, 2);

  // The counterproof: the same GUID, printed openly, is reported.
  Console::Log("signing in as " + guid);
  EXPECT_THAT(Joined(app.Leaks()), HasSubstr((guid + ": signing in as").toStdString()));
  app.ClearConsole();
}

}  // namespace
