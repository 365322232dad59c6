// Referral codes and the codes of the settings that players redeem: each grants its points once.
#pragma once

#include <nlohmann/json.hpp>

#include "local/server/Accounts.h"

struct ServerContext;

class Referrals {
 public:
  using Json = nlohmann::ordered_json;

  explicit Referrals(const ServerContext& server) : _server(server) {}

  /// The account's own code and the link that carries it, made on the first call. Guests have none.
  Json CreateReferral(const Account& account) const;
  /// Redeems a referral, promo or Discord verification code: the answer's "code" says how it went. A code is matched
  /// in any letter case, without blanks around it.
  Json Resolve(const Account& account, const QString& buid) const;

  /// Whom the account referred, newest first: their display names and when.
  struct Referred {
    QString displayName;
    qint64 atMs = 0;
  };
  std::vector<Referred> ReferredBy(const Account& account) const;

 private:
  Json RedeemSettingsCode(const Account& account, const QString& code, const Json& entry) const;
  Json RedeemReferral(const Account& account, const QString& referrerUid) const;
  QString LinkOf(const QString& code) const;
  /// The page that a code's entry opens after its success; empty for none.
  QString ActionOf(const Json& entry) const;

  const ServerContext& _server;
};
