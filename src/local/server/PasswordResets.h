// The links of password-reset mails: each carries a random token that works once, for a while, and the page behind
// them, where the player sets a new password.
#pragma once

#include <QString>

#include <optional>

class QHttpServerRequest;
class QHttpServerResponse;
struct ServerContext;

class PasswordResets {
 public:
  static constexpr auto kPath = "/account/reset-password";

  explicit PasswordResets(ServerContext& server) : _server(server) {}

  /// Mails a link to the account's address, which must have a password.
  void Send(const QString& uid, const QString& email);

  /// GET shows the form for the link's token; POST sets the password, once. Inside the request's transaction.
  QHttpServerResponse Respond(const QHttpServerRequest& request);

 private:
  /// The account that an open token belongs to.
  std::optional<QString> OwnerOf(const QString& token) const;
  QHttpServerResponse Form(const QString& token, const QString& problem) const;
  QHttpServerResponse SetPassword(const QString& token, const QString& password, const QString& confirmation);

  ServerContext& _server;
};
