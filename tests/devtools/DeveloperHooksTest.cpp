/*
 * Checks three developer tools: one that causes a crash or a stall, one that holds the keys and
 * values of a signature, and one that asks for a backend emulator. The effects of the crash tool
 * are read from the uncaught errors, the crash report keys and the journal of Android calls. The
 * signature helper is a plain object and needs no app. The emulator tests share one popup and set
 * a staging build, which accepts the request, against a production build, which must leave
 * everything as it was.
 */
#include "backend/crash_keys/CrashReportKeys.h"
#include "devtools/hooks/CrashTester.h"
#include "devtools/hooks/EmulatorConfigHandler.h"
#include "devtools/hooks/SignatureTestingHelper.h"
#include "engine/time/Time.h"
#include "framework/environment/EnvironmentHelper.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using EnvironmentHelper::EmulationState;

namespace {

// Keeps the journal's order; an entry without a method gives an empty string.
std::vector<QString> AndroidCalls(const Driver& app) {
  std::vector<QString> methods;
  for (const Json& call : app.Journal("android_call")) methods.push_back(call.value("method", QString()));
  return methods;
}

TEST(CrashTester, ActsAfterItsDelayOfUnscaledTimeAlsoWhileTheGameStandsStill) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate("Item { CrashTester { delaySeconds: 2.5 } }");
  app.Step();
  // Scaled time stands still from here on, so a delay that counted it would never end.
  Time::SetScale(0);

  // 2.3 seconds is short of the delay of 2.5 and 2.3 + 0.3 = 2.6 is past it. The report key is
  // also checked on both sides, since it must appear with the crash and not when the tool is
  // created.
  app.Advance(2.3);
  EXPECT_THAT(app.TakeUncaught(), IsEmpty());
  EXPECT_THAT(CrashReportKeys::GetCurrentlySetKeys(), Not(HasText("CrashTestType")));
  app.Advance(0.3);
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText(CrashTester::kExceptionMessage)));
  EXPECT_THAT(CrashReportKeys::GetCurrentlySetKeys(), HasText("CrashTestType = Exception"));
}

TEST(CrashTester, ANegativeDelayWaitsForAnOperationAndZeroActsAtOnce) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  auto* waiting = Find::On<CrashTester>(app.Instantiate(R"(
      Item { CrashTester { delaySeconds: -1; crashType: CrashTester.ApplicationNotResponding } })"));
  // A negative delay starts no countdown, so even ten seconds bring no call.
  app.StepBy(10);
  EXPECT_THAT(AndroidCalls(app), Not(Contains("generateMainThreadAnr")));

  // Invoke causes the crash type set in the QML, while CauseException throws whatever that type
  // is. It throws to its caller, so it does not show up among the uncaught errors below.
  waiting->Invoke();
  EXPECT_THAT(AndroidCalls(app), Contains("generateMainThreadAnr"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Warning), Contains(HasText("causing native ANR...")));
  EXPECT_THAT([&] { waiting->CauseException(); }, Fails<Error>(CrashTester::kExceptionMessage));

  // With a delay of zero the first step is enough, and the error is thrown from the app's own
  // frame, where no test code catches it.
  app.Instantiate("Item { CrashTester { delaySeconds: 0 } }");
  app.Step();
  EXPECT_THAT(app.TakeUncaught(), ElementsAre(HasText(CrashTester::kExceptionMessage)));
}

TEST(CrashTester, TheStallAndTheSlowFrameGoToTheAndroidSideAndAreRefusedOnIos) {
  for (const bool isIos : {false, true}) {
    // Each platform gets a process of its own, so the two apps share no state. The returned value
    // brings the child's result back to this test.
    ASSERT_TRUE(InOtherProcess([isIos] {
      Driver app({.build = {.isIos = isIos}});
      app.Start(Driver::kEmptyScene);
      if (isIos) {
        EXPECT_THAT([] { CrashTester::Cause(CrashTester::CrashType::ApplicationNotResponding); },
                    Fails<NotImplementedError>("supported only on Android devices"));
        EXPECT_THAT([] { CrashTester::GenerateJankFrame(40); }, Fails<NotImplementedError>());
        // The refusal comes before anything is passed to the Android side.
        EXPECT_THAT(AndroidCalls(app), IsEmpty());
      } else {
        CrashTester::Cause(CrashTester::CrashType::ApplicationNotResponding);
        CrashTester::GenerateJankFrame(40);
        const auto calls = app.Journal("android_call");
        // The entries are read by index below, so a wrong count has to stop the test here.
        ASSERT_THAT(calls, SizeIs(2));
        EXPECT_EQ(calls[0]["method"], "generateMainThreadAnr");
        EXPECT_EQ(calls[1]["method"], "generateJankFrame");
        EXPECT_EQ(calls[1]["arguments"], Json::array({40}));
      }
    })) << "iOS: "
        << isIos;
  }
}

TEST(SignatureTestingHelper, GivesTheKeysInTheSignaturesOrderAndRefusesWhatIsNotThere) {
  AndroidTesting::SignatureTestingHelper helper;
  EXPECT_EQ(helper.KeyCount(), 0);
  EXPECT_EQ(helper.GetUid(), "");
  // The keys go in as b, a, c, yet index 0 gives a: the order is the sorted one, not that of
  // adding.
  helper.Add("b", "2");
  helper.Add("a", "1");
  helper.Add("c", "3");
  EXPECT_EQ(helper.KeyCount(), 3);
  EXPECT_EQ(helper.GetKeyByIndex(0), "a");
  EXPECT_EQ(helper.GetValueByKey("c"), "3");
  // Code units, not the language's order: capitals come before small letters.
  helper.Add("Z", "26");
  // Z is code unit 90 and a is 97, so the order is now Z, a, b, c and index 3 is c.
  EXPECT_EQ(helper.GetKeyByIndex(0), "Z");
  EXPECT_EQ(helper.GetKeyByIndex(3), "c");

  // Four keys make 0 to 3 the valid indexes; 4 is the first one past the end.
  EXPECT_THAT([&] { helper.GetKeyByIndex(4); }, Fails<ArgumentOutOfRangeError>());
  EXPECT_THAT([&] { helper.GetKeyByIndex(-1); }, Fails<ArgumentOutOfRangeError>());
  EXPECT_THAT([&] { helper.GetValueByKey("d"); }, Fails<KeyNotFoundError>());
  // An existing key is refused, not overwritten.
  EXPECT_THAT([&] { helper.Add("a", "again"); }, Fails<ArgumentError>("exists already"));

  helper.SetUid("user-1");
  // Clear drops the keys and values but keeps the uid.
  helper.Clear();
  EXPECT_EQ(helper.KeyCount(), 0);
  EXPECT_EQ(helper.GetUid(), "user-1");
}

// The handler sits inside the popup that it hides. The root counts its finished signals, which the
// tests read as a property.
constexpr auto kEmulatorPopup = R"(
    Item {
        property alias handler: handler
        property int finishedCount: 0
        Item {
            id: popup
            EmulatorConfigHandler {
                id: handler
                configPopup: popup
                ipAddressField: field
                onConfigFinished: finishedCount++
            }
            TextInput { id: field; text: "10.0.0.7" }
        }
    })";

TEST(EmulatorConfigHandler, HidesAtStartAndAStagingBuildMayAskForEmulation) {
  Driver app({.build = {.isStaging = true}});
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(kEmulatorPopup);
  app.Step();
  auto* handler = root->property("handler").value<EmulatorConfigHandler*>();
  EXPECT_FALSE(handler->configPopup->isVisible());
  // Hiding at the start already signals once, so a press that succeeds brings the count to 2.
  EXPECT_EQ(root->property("finishedCount"), 1);
  EXPECT_EQ(EnvironmentHelper::DesiredEmulationState(), EmulationState::No);

  handler->OnEmulatePressed();
  EXPECT_EQ(EnvironmentHelper::DesiredEmulationState(), EmulationState::Yes);
  EXPECT_EQ(EnvironmentHelper::EmulatorIPAddress(), "10.0.0.7");
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Function emulation desired on 10.0.0.7")));
  EXPECT_EQ(root->property("finishedCount"), 2);
  app.Step();
  // The handler is gone after this step, even among inactive items, so the pointer to it must not
  // be used any more.
  EXPECT_FALSE(Find::InChildren<EmulatorConfigHandler>(root, Find::Inactive::Include));
}

TEST(EmulatorConfigHandler, AProductionBuildRefusesEmulation) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* root = app.Instantiate(kEmulatorPopup);
  app.Step();
  auto* handler = root->property("handler").value<EmulatorConfigHandler*>();

  // The refusal throws, logs an error and changes nothing: the wish for emulation stays No and the
  // count stays at the 1 from the start.
  EXPECT_THAT([&] { handler->OnEmulatePressed(); }, Fails<InvalidOperationError>("do not call this in prod builds"));
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              Contains(HasText("emulation not allowed in production environment; ignoring request")));
  EXPECT_EQ(EnvironmentHelper::DesiredEmulationState(), EmulationState::No);
  EXPECT_EQ(root->property("finishedCount"), 1);
}

}  // namespace
