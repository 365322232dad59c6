/*
 * Calls the server's sign-in endpoints over HTTP and compares error names: accounts by e-mail and
 * password, accounts from Google or Facebook, and how the two are linked, unlinked and looked up.
 * An empty error status stands for success. Each test starts its own server, and the steps within
 * one build on the accounts made before them.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "accounts/signin/PasswordRules.h"
#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

/// Everything the server has written, database and journal files included.
QByteArray AllStoredBytes(const QString& folder) {
  QByteArray bytes;
  // Visits the folder's own files and does not enter subfolders.
  for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
    QFile file(files.next());
    // A file that cannot be opened is skipped silently. The search for a text that must be
    // present, in the test below, guards against having read nothing.
    if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
  }
  return bytes;
}

TEST(AuthEndpoints, EmailAccountsKeepOnlyHashesOfPasswordsAndRefreshTokens) {
  ServerHarness server;
  // Signs up in mixed case, while the cases below use lower case, so the server must treat both as
  // one address.
  const auto account = server.NewStandard("Ann@Example.com", "Correct horse 1");
  ASSERT_FALSE(account.uid.isEmpty());

  struct Case {
    Json body;
    const char* operation;
    const char* errorStatus;
  };
  // One case may prepare another only by failing: none adds an account, so all of them meet the
  // single one above. The malformed address comes with a password that is weak as well, which
  // shows that the address is judged first.
  const Case cases[] = {
      {{{"email", "ann@example.com"}, {"password", "Correct horse 1"}}, "signInWithPassword", ""},
      {{{"email", "ann@example.com"}, {"password", "Wrong horse 1"}}, "signInWithPassword", "WRONG_PASSWORD"},
      {{{"email", "nobody@example.com"}, {"password", "x"}}, "signInWithPassword", "USER_NOT_FOUND"},
      {{{"email", "ann@example.com"}, {"password", "Other horse 2"}}, "signUp", "EMAIL_ALREADY_IN_USE"},
      {{{"email", "not an address"}, {"password", "x"}}, "signUp", "INVALID_EMAIL"},
      {{{"email", "new@example.com"}, {"password", ""}}, "signUp", "MISSING_PASSWORD"},
      {{{"email", "nobody@example.com"}}, "sendPasswordReset", "USER_NOT_FOUND"},
      {{{"email", "ann@example.com"}}, "sendPasswordReset", ""},
      {{{"token", "forged.custom.token"}}, "signInWithCustomToken", "INVALID_CUSTOM_TOKEN"},
  };
  for (const Case& attempt : cases) {
    const auto reply = server.Post(QString("/auth/") + attempt.operation, attempt.body);
    EXPECT_EQ(reply.ErrorStatus().toStdString(), attempt.errorStatus) << attempt.operation << attempt.body.dump();
  }
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "ANN@example.com"}}).body["providers"],
            Json::array({"password"}));

  const QByteArray stored = AllStoredBytes(server.Folder());
  // The mark of an Argon2id hash proves that the password rows are among the bytes read; without
  // it the two absences below would prove little.
  EXPECT_THAT(stored.toStdString(), HasSubstr("$argon2id$"));
  EXPECT_THAT(stored.toStdString(), Not(HasSubstr("Correct horse 1")));
  EXPECT_THAT(stored.toStdString(), Not(HasSubstr(account.refreshToken.toStdString())));
}

// Tries each password in both places that set one, at sign-up and when a password is added to a
// provider's account.
TEST(AuthEndpoints, ANewPasswordMeetsTheAppsRuleWhereverItIsSet) {
  ServerHarness server;
  struct Case {
    const char* password;
    bool isStrong;
  };
  // A password needs eight characters, an upper-case and a lower-case letter, a digit, and a
  // character that is neither letter nor digit. "Sturdy#1" has exactly eight and passes, "Sturd#1"
  // has seven. A space counts as the special character, and "Ä" as upper case, so the last two
  // differ in that letter alone.
  const Case cases[] = {
      {"a", false},
      {"Sturdy#1", true},
      {"Sturd#1", false},
      {"sturdy#pass1", false},
      {"STURDY#PASS1", false},
      {"Sturdy#Pass", false},
      {"SturdyPass12", false},
      {"Sturdy Pass1", true},
      {"Ärger über 9", true},
      {"ärger über 9", false},
  };
  int number = 0;
  for (const auto& [password, isStrong] : cases) {
    const QString email = QString("player%1@example.com").arg(++number);
    // The app's own rule, which the server shares no code with, says the same.
    EXPECT_EQ(PasswordRules::Check(QString::fromUtf8(password)).AllMet(), isStrong) << password;

    const auto signUp = server.Post("/auth/signUp", Json{{"email", email}, {"password", password}});
    EXPECT_EQ(signUp.status, isStrong ? 200 : 400) << password;
    EXPECT_EQ(signUp.ErrorStatus(), QString(isStrong ? "" : "WEAK_PASSWORD")) << password;
    // A refused sign-up must leave no account behind, so the lookup lists nothing for the address.
    EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", email}}).body["providers"].size(), isStrong ? 1 : 0)
        << password;

    // A provider's account that takes a password besides.
    const Json google = {{"providerId", "google.com"}, {"secret", email}, {"email", "g." + email}};
    const auto player =
        ServerHarness::SessionOf(server.Post("/auth/signInWithCredential", Json{{"credential", google}}));
    const Json added = {{"providerId", "password"}, {"secret", password}, {"email", "g." + email}};
    EXPECT_EQ(server.Post("/auth/link", Json{{"credential", added}}, player.idToken).ErrorStatus(),
              QString(isStrong ? "" : "WEAK_PASSWORD"))
        << password;
  }
}

TEST(AuthEndpoints, ProvidersSignInLinkAndUnlink) {
  ServerHarness server;
  const Json google = {{"providerId", "google.com"}, {"secret", "google-subject-1"}, {"email", "gia@example.com"}};
  const auto gia = ServerHarness::SessionOf(server.Post("/auth/signInWithCredential", Json{{"credential", google}}));
  // The second sign-in with the same credential finds the account instead of creating one.
  EXPECT_EQ(ServerHarness::SessionOf(server.Post("/auth/signInWithCredential", Json{{"credential", google}})).uid,
            gia.uid);

  // Carries the same address as the Google credential, which is no conflict because both end up on
  // one account.
  const Json facebook = {{"providerId", "facebook.com"}, {"secret", "fb-1"}, {"email", "gia@example.com"}};
  const auto linked = server.Post("/auth/link", Json{{"credential", facebook}}, gia.idToken);
  ASSERT_EQ(linked.status, 200) << linked.body.dump();
  // The service's own entry, Google and Facebook.
  EXPECT_EQ(linked.body["user"]["providers"].size(), 3);
  EXPECT_EQ(linked.body["user"]["providers"][0]["providerId"], "zorvo") << "the service's own entry leads";
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", facebook}}, gia.idToken).ErrorStatus(),
            "PROVIDER_ALREADY_LINKED");

  const auto ben = server.NewStandard("ben@example.com");
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", facebook}}, ben.idToken).ErrorStatus(),
            "CREDENTIAL_ALREADY_IN_USE");
  // The credential is genuine but opens Gia's account, not Ben's.
  EXPECT_EQ(server.Post("/auth/reauthenticate", Json{{"credential", google}}, ben.idToken).ErrorStatus(),
            "USER_MISMATCH");
  EXPECT_EQ(server.Post("/auth/reauthenticate", Json{{"credential", google}}, gia.idToken).status, 200);
  // A Google account not seen before, with the address of Ben's password account. Signing in must
  // neither open his account nor create a second one for the address.
  const Json bensAddress = {{"providerId", "google.com"}, {"secret", "google-2"}, {"email", "ben@example.com"}};
  EXPECT_EQ(server.Post("/auth/signInWithCredential", Json{{"credential", bensAddress}}).ErrorStatus(),
            "ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL");

  const auto unlinked = server.Post("/auth/unlink", Json{{"providerId", "google.com"}}, gia.idToken);
  EXPECT_EQ(unlinked.body["user"]["providers"].size(), 2);
  // The service's own entry is listed among the providers but cannot be removed like one.
  EXPECT_EQ(server.Post("/auth/unlink", Json{{"providerId", "zorvo"}}, gia.idToken).ErrorStatus(), "NO_SUCH_PROVIDER");
  EXPECT_EQ(server.Post("/auth/unlink", Json{{"providerId", "google.com"}}, gia.idToken).ErrorStatus(),
            "NO_SUCH_PROVIDER");
  // No ID token is passed.
  EXPECT_EQ(server.Post("/auth/account", Json::object()).status, 401);

  const auto guest = server.NewGuest();
  // The refusal is about the guest, although the credential's address is also Ben's.
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", bensAddress}}, guest.idToken).ErrorStatus(),
            "OPERATION_NOT_ALLOWED");
}

TEST(AuthEndpoints, AProviderWhoseAddressIsAnotherAccountsIsRefusedAndALookupListsTheAccountsMethods) {
  ServerHarness server;
  const auto ann = server.NewStandard("ann@example.com");
  const auto ben = server.NewStandard("ben@example.com");
  const Json annsGoogle = {{"providerId", "google.com"}, {"secret", "g-ann"}, {"email", "ann@example.com"}};
  // The credential is new to the server, so what stands in the way is its address, which belongs
  // to Ann.
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", annsGoogle}}, ben.idToken).ErrorStatus(),
            "EMAIL_ALREADY_IN_USE");
  // The same credential still links to Ann, so Ben's refused attempt has not claimed it.
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", annsGoogle}}, ann.idToken).status, 200);

  // Ann's Facebook goes by another address; both belong to her account.
  const Json annsFacebook = {{"providerId", "facebook.com"}, {"secret", "f-ann"}, {"email", "ann.f@example.com"}};
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", annsFacebook}}, ann.idToken).status, 200);
  // In the order they were linked.
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "ann@example.com"}}).body["providers"],
            Json::array({"password", "google.com", "facebook.com"}));
  // Ann's second address leads to the one method that carries it, not to everything on her
  // account.
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "ann.f@example.com"}}).body["providers"],
            Json::array({"facebook.com"}));
  // An unknown address gives an empty list, not an error.
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "nobody@example.com"}}).body["providers"],
            Json::array());

  // An address that only a provider's account holds is taken all the same.
  const Json cysFacebook = {{"providerId", "facebook.com"}, {"secret", "f-cy"}, {"email", "cy@example.com"}};
  ASSERT_EQ(server.Post("/auth/signInWithCredential", Json{{"credential", cysFacebook}}).status, 200);
  // The password meets the rule, so the refusal can come only from the address.
  EXPECT_EQ(server.Post("/auth/signUp", Json{{"email", "cy@example.com"}, {"password", "Secret 12"}}).ErrorStatus(),
            "EMAIL_ALREADY_IN_USE");
  const Json googleOfCysAddress = {{"providerId", "google.com"}, {"secret", "g-cy"}, {"email", "cy@example.com"}};
  EXPECT_EQ(server.Post("/auth/signInWithCredential", Json{{"credential", googleOfCysAddress}}).ErrorStatus(),
            "ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL");
}

}  // namespace
