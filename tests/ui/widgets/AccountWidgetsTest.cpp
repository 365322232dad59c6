/*
 * Checks the text of the labels that show the account's uid and the app's version. The uid's
 * formatting is tested alone through TextFor, and then in a scene where the labels must follow the
 * backend's start and a later sign-in. The version test registers a resource file of its own
 * before the app starts.
 */
#include <QFile>

#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/Resources.h"
#include "framework/environment/AppVersionInfo.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/widgets/AccountUidDisplay.h"

using testing::Contains;

namespace {

struct Uid {
  const char* uid;
  bool trimTrailingL;
  const char* shown;
};

class AccountUidTexts : public testing::TestWithParam<Uid> {};

// Only an upper-case _L at the very end is cut: abc_L becomes abc, while abc_l and ab_Lc stay
// whole. The check for an empty uid comes after the cut, so _L alone is shown as unknown with
// trimming and as _L without it.
TEST_P(AccountUidTexts, LoseOnlyTheGuestSuffixWhenAsked) {
  EXPECT_EQ(AccountUidDisplay::TextFor(GetParam().uid, GetParam().trimTrailingL), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, AccountUidTexts,
                         testing::Values(Uid{"abc_L", true, "abc"}, Uid{"abc_L", false, "abc_L"},
                                         Uid{"abc_l", true, "abc_l"}, Uid{"ab_Lc", true, "ab_Lc"},
                                         Uid{"_L", true, "<unknown>"}, Uid{"_L", false, "_L"},
                                         Uid{"", true, "<unknown>"}, Uid{"", false, "<unknown>"}));

QString TextOf(const QQuickItem* label) {
  return label->property("text").toString();
}

TEST(AccountUidDisplay, ShowsTheGuestWithoutItsSuffixAndFollowsASignIn) {
  Driver app;
  app.DefineScene("account", R"(Item {
    BootServices {}
    Text { id: trimmed; objectName: "Trimmed"; AccountUidDisplay { accountUidLabel: trimmed } }
    Text { id: whole; objectName: "Whole"; AccountUidDisplay { accountUidLabel: whole; trimTrailingL: false } }
  })");
  const QStringList noUid = {"", ""};
  app.Start("account");
  const auto* trimmed = Find::Named("Trimmed");
  const auto* whole = Find::Named("Whole");
  EXPECT_EQ(QStringList({TextOf(trimmed), TextOf(whole)}), noUid) << "empty until the backend is ready";

  ASSERT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
  const QString guest = app.Await(Auth::User().GetUidAsync());
  ASSERT_TRUE(guest.endsWith("_L"));
  EXPECT_TRUE(app.WaitUntil([&] { return TextOf(whole) == guest; }, 1));
  // Read with no further wait, so the trimmed label must have changed by the time the whole one
  // has.
  EXPECT_EQ(TextOf(trimmed), guest.chopped(2));

  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("shown@keltrum.example", "A long passphrase 1"));
  const QString standard = app.Await(Auth::User().GetUidAsync());
  // The new account's uid has no guest suffix, so the label that trims and the one that does not
  // must show the same text.
  EXPECT_TRUE(app.WaitUntil([&] { return TextOf(trimmed) == standard && TextOf(whole) == standard; }, 1));
}

TEST(GameVersionDisplay, ShowsTheAppVersionWithItsBuildAndTheSdkVersion) {
  Driver app;
  QCoreApplication::setApplicationVersion("1.4.2");
  const QString versionFile = app.Profile() + "/version.json";
  QFile file(versionFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"buildNumber": 57, "SDKversion": "3.1.0"})");
  file.close();
  // Registered after close(), which writes out the buffered text. Before that, a reader could find
  // the file empty.
  Resources::Register(AppVersionInfo::kZORVO_SDK_VERSION, QUrl::fromLocalFile(versionFile));

  app.Start(Driver::kEmptyScene);
  app.Instantiate(R"(Column {
    Text { id: prefixed; objectName: "Prefixed"; GameVersionDisplay { versionText: prefixed } }
    Text { id: bare; objectName: "Bare"; GameVersionDisplay { versionText: bare; includeVersionPrefix: false } }
  })");
  app.Step();
  // The build number follows the version in brackets, so 1.4.2 and 57 give 1.4.2(57). Switching
  // the prefix off drops only the leading word and leaves the SDK part.
  EXPECT_EQ(TextOf(Find::Named("Prefixed")), "Version: 1.4.2(57) SDK: 3.1.0");
  EXPECT_EQ(TextOf(Find::Named("Bare")), "1.4.2(57) SDK: 3.1.0");
}

}  // namespace
