#include <gmock/gmock.h>

#include <QUrlQuery>

#include "local/server/ServerHarness.h"

using namespace testing;

namespace {

struct ResetLink {
  QString path;
  QString token;
};

ResetLink LatestResetLink(ServerHarness& server) {
  const Json mails = server.ReadMailbox().body.value("mails", Json::array());
  EXPECT_FALSE(mails.empty());
  if (mails.empty()) return {};
  const QUrl link(mails.back().value("link", QString()));
  return {link.path() + "?" + link.query(QUrl::FullyEncoded), QUrlQuery(link).queryItemValue("token")};
}

TEST(PasswordResetPage, SetsANewPasswordOnceThroughTheMailedLinkAndEndsTheOldSessions) {
  ServerHarness server;
  const auto ann = server.NewStandard("ann@example.com", "Old password 1");
  ASSERT_EQ(server.Post("/auth/sendPasswordReset", Json{{"email", "ann@example.com"}}).status, 200);
  const ResetLink link = LatestResetLink(server);
  ASSERT_FALSE(link.token.isEmpty());

  const auto form = server.Get(link.path);
  EXPECT_EQ(form.status, 200);
  EXPECT_THAT(form.text.toStdString(), HasSubstr(R"(<form method="post" action="/account/reset-password">)"));
  EXPECT_THAT(form.text.toStdString(), HasSubstr("ann@example.com"));
  EXPECT_THAT(form.text.toStdString(), HasSubstr("with a capital letter, a small letter, a digit and a symbol"));

  const auto post = [&](const QString& password, const QString& confirmation) {
    QUrlQuery fields;
    fields.addQueryItem("token", link.token);
    fields.addQueryItem("password", password);
    fields.addQueryItem("confirm", confirmation);
    return server.PostForm("/account/reset-password", fields.toString(QUrl::FullyEncoded).toUtf8());
  };
  EXPECT_THAT(post("Short 1", "Short 1").text.toStdString(), HasSubstr("too weak"));
  EXPECT_THAT(post("new password", "new password").text.toStdString(), HasSubstr("too weak"));
  EXPECT_THAT(post("New password 2", "New passwort 2").text.toStdString(), HasSubstr("differ"));
  EXPECT_THAT(post("New password 2", "New password 2").text.toStdString(), HasSubstr("Password changed"));
  EXPECT_THAT(post("Third password 3", "Third password 3").text.toStdString(), HasSubstr("Link expired"));
  EXPECT_THAT(server.Get(link.path).text.toStdString(), HasSubstr("Link expired"));

  const auto signIn = [&](const char* password) {
    return server.Post("/auth/signInWithPassword", Json{{"email", "ann@example.com"}, {"password", password}});
  };
  EXPECT_EQ(signIn("New password 2").status, 200);
  EXPECT_EQ(signIn("Old password 1").ErrorStatus(), "WRONG_PASSWORD");
  EXPECT_EQ(server.Post("/auth/refresh", Json{{"refreshToken", ann.refreshToken}}).ErrorStatus(),
            "INVALID_REFRESH_TOKEN");
}

TEST(PasswordResetPage, ALinkRunsOutAndOnlyTheNewestWorks) {
  ServerHarness server;
  server.NewStandard("<img/src=x>@example.com");
  server.Post("/auth/sendPasswordReset", Json{{"email", "<img/src=x>@example.com"}});
  const ResetLink first = LatestResetLink(server);
  EXPECT_THAT(server.Get(first.path).text.toStdString(), HasSubstr("&lt;img/src=x&gt;@example.com"));

  server.Post("/auth/sendPasswordReset", Json{{"email", "<img/src=x>@example.com"}});
  const ResetLink second = LatestResetLink(server);
  EXPECT_THAT(server.Get(first.path).text.toStdString(), HasSubstr("Link expired"));
  EXPECT_THAT(server.Get(second.path).text.toStdString(), HasSubstr("Choose a new password"));
  server.AdvanceClock(qint64{61} * 60'000);
  EXPECT_THAT(server.Get(second.path).text.toStdString(), HasSubstr("Link expired"));
  EXPECT_THAT(server.Get("/account/reset-password").text.toStdString(), HasSubstr("Link expired"));
}

}  // namespace
