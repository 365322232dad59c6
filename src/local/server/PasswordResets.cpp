#include "local/server/PasswordResets.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>

#include "local/server/PasswordPolicy.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerSettings.h"
#include "local/server/ServerText.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/TokenSigner.h"
#include "local/server/WebPages.h"

namespace {

constexpr qint64 kMsPerMinute = qint64(60) * 1000;
constexpr auto kTitle = "Choose a new password";

QString FormValue(const QUrlQuery& form, const char* key) {
  return form.queryItemValue(key, QUrl::FullyDecoded);
}

QHttpServerResponse LinkIsGone() {
  return WebPages::Respond("Link expired", R"(
<p>This link has been used already, or it is too old.</p>
<p>Ask for a new one in the app: tap <b>Forgot password?</b> on the sign-in screen.</p>
)");
}

}  // namespace

void PasswordResets::Send(const QString& uid, const QString& email) {
  // Only the newest link of an account works.
  _server.database.Execute("DELETE FROM password_resets WHERE uid = ?", {uid});
  const QString token = TokenSigner::NewRefreshToken();
  const qint64 lifetimeMinutes = _server.settings.Integer("passwordReset/lifetimeMinutes");
  _server.database.Execute(
      "INSERT INTO password_resets (token_hash, uid, expires_at) VALUES (?, ?, ?)",
      {TokenSigner::HashOfRefreshToken(token), uid, _server.nowMs + lifetimeMinutes * kMsPerMinute});

  QUrl link(_server.baseUrl + kPath);
  link.setQuery(QUrlQuery{{"token", token}});
  _server.Mail().Send(
      {.to = email,
       .kind = "password_reset",
       .subject = "Reset your Zorvo password",
       .text = ServerText::Fill("Somebody asked to reset the password of the Zorvo account for {0}.\n\n"
                                "Open the link below to choose a new one. It works once, for {1} minutes.\n\n"
                                "If that was not you, ignore this mail: your password stays as it is.",
                                email, lifetimeMinutes),
       .link = link.toString(QUrl::FullyEncoded)},
      _server.nowMs);
}

QHttpServerResponse PasswordResets::Respond(const QHttpServerRequest& request) {
  if (request.method() == QHttpServerRequest::Method::Post) {
    const QUrlQuery form(QString::fromUtf8(request.body()).replace('+', ' '));
    return SetPassword(FormValue(form, "token"), FormValue(form, "password"), FormValue(form, "confirm"));
  }
  const QString token = request.query().queryItemValue("token", QUrl::FullyDecoded);
  if (!OwnerOf(token)) return LinkIsGone();
  return Form(token, {});
}

std::optional<QString> PasswordResets::OwnerOf(const QString& token) const {
  if (token.isEmpty()) return std::nullopt;
  const auto open = _server.database.QueryOne("SELECT uid FROM password_resets WHERE token_hash = ? AND expires_at > ?",
                                              {TokenSigner::HashOfRefreshToken(token), _server.nowMs});
  if (!open) return std::nullopt;
  return open->Text(0);
}

QHttpServerResponse PasswordResets::Form(const QString& token, const QString& problem) const {
  const auto owner = OwnerOf(token);
  const auto account = owner ? _server.AccountStore().Find(*owner) : std::nullopt;
  const QString problemLine =
      problem.isEmpty() ? QString() : ServerText::Fill(R"(<p class="problem">{0}</p>)", problem.toHtmlEscaped());
  return WebPages::Respond(kTitle, ServerText::Fill(R"(
<p class="lead">For the Zorvo account of {0}.</p>
{1}
<form method="post" action="{2}">
<input type="hidden" name="token" value="{3}">
<p><input type="password" name="password" placeholder="New password" autocomplete="new-password"></p>
<p><input type="password" name="confirm" placeholder="New password again" autocomplete="new-password"></p>
<p><input type="submit" value="Set password"></p>
</form>
<p class="note">{4} Signing in anywhere with the old password stops working.</p>
)",
                                                    account ? account->email.toHtmlEscaped() : QString(), problemLine,
                                                    kPath, token.toHtmlEscaped(), PasswordPolicy::kRule));
}

QHttpServerResponse PasswordResets::SetPassword(const QString& token, const QString& password,
                                                const QString& confirmation) {
  const auto owner = OwnerOf(token);
  const auto account = owner ? _server.AccountStore().Find(*owner) : std::nullopt;
  if (!account || account->email.isEmpty()) return LinkIsGone();
  if (!PasswordPolicy::IsStrong(password)) return Form(token, "That password is too weak.");
  if (password != confirmation) return Form(token, "The two passwords differ.");

  Accounts accounts = _server.AccountStore();
  accounts.SetPassword(account->uid, account->email, Accounts::HashPassword(password));
  // The link works once, and every session that the old password opened ends.
  _server.database.Execute("DELETE FROM password_resets WHERE uid = ?", {account->uid});
  _server.database.Execute("DELETE FROM refresh_tokens WHERE uid = ?", {account->uid});
  return WebPages::Respond("Password changed", ServerText::Fill(R"(
<p>The Zorvo account of {0} has its new password.</p>
<p>Go back to the app and sign in with it.</p>
)",
                                                                account->email.toHtmlEscaped()));
}
