/*
 * Checks that the device's account lists refuse bad entries, outlive a restart and answer a
 * request to choose an account. The accounts are added in another process and read back here from
 * the same profile, so they must have been stored.
 */
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

TEST(AccountChooser, KeepsThePhonesAccountsAndRefusesAnAccountThatCannotSignIn) {
  const QTemporaryDir profile;
  ASSERT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile.path()});
    AccountChooser& google = TheDevice().GoogleAccounts();
    struct Case {
      const char* name;
      const char* email;
      const char* refusal;
    };
    // The order matters: the fourth account is added, trimmed and in lower case, and so the fifth
    // is refused for the same address under another name. An empty refusal means that the account
    // was added.
    const Case cases[] = {
        {"", "gia@keltrum.example", "Enter a name."},
        {"Gia", "", "Enter an email address."},
        {"Gia", "gia at keltrum", "That email address is not valid."},
        {"Gia Lopez", " Gia@Keltrum.example ", ""},
        {"Someone", "gia@keltrum.example", "That account is on this phone already."},
    };
    for (const Case& account : cases) EXPECT_EQ(google.AddAccount(account.name, account.email), account.refusal);
    EXPECT_EQ(TheDevice().FacebookAccounts().AddAccount("Fay", ""), "") << "Facebook may keep the address to itself";
  }));

  Driver app({.profile = profile.path()});
  const auto& google = TheDevice().GoogleAccounts().Accounts();
  ASSERT_THAT(google, SizeIs(1));
  EXPECT_EQ(google[0].name, "Gia Lopez");
  EXPECT_EQ(google[0].email, "gia@keltrum.example");
  EXPECT_THAT(TheDevice().FacebookAccounts().Accounts(), SizeIs(1));

  // A request while the chooser is open cancels the earlier one; a pick answers the later.
  QStringList answers;
  AccountChooser& chooser = TheDevice().GoogleAccounts();
  chooser.Open(
      [&](AccountChooser::Outcome outcome) { answers << (outcome.account ? "first picked" : "first cancelled"); });
  chooser.Open([&](AccountChooser::Outcome outcome) {
    answers << (outcome.account ? "second picked " + outcome.account->name : "second cancelled");
  });
  // Index 0 is Gia Lopez, the one account in the list. The first request was already answered when
  // the second opened, so the pick reaches the second alone.
  chooser.Pick(0);
  EXPECT_THAT(answers, ElementsAre("first cancelled", "second picked Gia Lopez"));
  EXPECT_FALSE(chooser.IsOpen());
}

}  // namespace
