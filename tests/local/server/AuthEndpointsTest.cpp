#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

/// Everything the server has written, database and journal files included.
QByteArray AllStoredBytes(const QString& folder) {
  QByteArray bytes;
  for (QDirIterator files(folder, QDir::Files); files.hasNext();) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
  }
  return bytes;
}

TEST(AuthEndpoints, EmailAccountsKeepOnlyHashesOfPasswordsAndRefreshTokens) {
  ServerHarness server;
  const auto account = server.NewStandard("Ann@Example.com", "correct horse");
  ASSERT_FALSE(account.uid.isEmpty());

  struct Case {
    Json body;
    const char* operation;
    const char* errorStatus;
  };
  const Case cases[] = {
      {{{"email", "ann@example.com"}, {"password", "correct horse"}}, "signInWithPassword", ""},
      {{{"email", "ann@example.com"}, {"password", "wrong horse"}}, "signInWithPassword", "WRONG_PASSWORD"},
      {{{"email", "nobody@example.com"}, {"password", "x"}}, "signInWithPassword", "USER_NOT_FOUND"},
      {{{"email", "ann@example.com"}, {"password", "x"}}, "signUp", "EMAIL_ALREADY_IN_USE"},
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
  EXPECT_THAT(stored.toStdString(), HasSubstr("$argon2id$"));
  EXPECT_THAT(stored.toStdString(), Not(HasSubstr("correct horse")));
  EXPECT_THAT(stored.toStdString(), Not(HasSubstr(account.refreshToken.toStdString())));
}

TEST(AuthEndpoints, ProvidersSignInLinkAndUnlink) {
  ServerHarness server;
  const Json google = {{"providerId", "google.com"}, {"secret", "google-subject-1"}, {"email", "gia@example.com"}};
  const auto gia = ServerHarness::SessionOf(server.Post("/auth/signInWithCredential", Json{{"credential", google}}));
  EXPECT_EQ(ServerHarness::SessionOf(server.Post("/auth/signInWithCredential", Json{{"credential", google}})).uid,
            gia.uid);

  const Json facebook = {{"providerId", "facebook.com"}, {"secret", "fb-1"}, {"email", "gia@example.com"}};
  const auto linked = server.Post("/auth/link", Json{{"credential", facebook}}, gia.idToken);
  ASSERT_EQ(linked.status, 200) << linked.body.dump();
  EXPECT_EQ(linked.body["user"]["providers"].size(), 3);
  EXPECT_EQ(linked.body["user"]["providers"][0]["providerId"], "zorvo") << "the service's own entry leads";
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", facebook}}, gia.idToken).ErrorStatus(),
            "PROVIDER_ALREADY_LINKED");

  const auto ben = server.NewStandard("ben@example.com");
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", facebook}}, ben.idToken).ErrorStatus(),
            "CREDENTIAL_ALREADY_IN_USE");
  EXPECT_EQ(server.Post("/auth/reauthenticate", Json{{"credential", google}}, ben.idToken).ErrorStatus(),
            "USER_MISMATCH");
  EXPECT_EQ(server.Post("/auth/reauthenticate", Json{{"credential", google}}, gia.idToken).status, 200);
  const Json bensAddress = {{"providerId", "google.com"}, {"secret", "google-2"}, {"email", "ben@example.com"}};
  EXPECT_EQ(server.Post("/auth/signInWithCredential", Json{{"credential", bensAddress}}).ErrorStatus(),
            "ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIAL");

  const auto unlinked = server.Post("/auth/unlink", Json{{"providerId", "google.com"}}, gia.idToken);
  EXPECT_EQ(unlinked.body["user"]["providers"].size(), 2);
  EXPECT_EQ(server.Post("/auth/unlink", Json{{"providerId", "zorvo"}}, gia.idToken).ErrorStatus(), "NO_SUCH_PROVIDER");
  EXPECT_EQ(server.Post("/auth/unlink", Json{{"providerId", "google.com"}}, gia.idToken).ErrorStatus(),
            "NO_SUCH_PROVIDER");
  EXPECT_EQ(server.Post("/auth/account", Json::object()).status, 401);

  const auto guest = server.NewGuest();
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", bensAddress}}, guest.idToken).ErrorStatus(),
            "OPERATION_NOT_ALLOWED");
}

TEST(AuthEndpoints, AProviderWhoseAddressIsAnotherAccountsIsRefusedAndALookupListsTheAccountsMethods) {
  ServerHarness server;
  const auto ann = server.NewStandard("ann@example.com");
  const auto ben = server.NewStandard("ben@example.com");
  const Json annsGoogle = {{"providerId", "google.com"}, {"secret", "g-ann"}, {"email", "ann@example.com"}};
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", annsGoogle}}, ben.idToken).ErrorStatus(),
            "EMAIL_ALREADY_IN_USE");
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", annsGoogle}}, ann.idToken).status, 200);

  // Ann's Facebook goes by another address; both belong to her account.
  const Json annsFacebook = {{"providerId", "facebook.com"}, {"secret", "f-ann"}, {"email", "ann.f@example.com"}};
  EXPECT_EQ(server.Post("/auth/link", Json{{"credential", annsFacebook}}, ann.idToken).status, 200);
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "ann@example.com"}}).body["providers"],
            Json::array({"password", "facebook.com", "google.com"}));
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "ann.f@example.com"}}).body["providers"],
            Json::array({"facebook.com"}));
  EXPECT_EQ(server.Post("/auth/providersForEmail", Json{{"email", "nobody@example.com"}}).body["providers"],
            Json::array());
}

}  // namespace
