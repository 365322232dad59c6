// Whether a cash-out is possible now, what it needs, and the player's last cash-out.
#pragma once

#include "backend/functions/CallableResult.h"
#include "data/models/LastCashOut.h"

/// Immutable. The maps are as received, null when absent.
class UserCashoutConfig {
 public:
  /// Throws for a malformed answer; never returns a partial configuration.
  static std::shared_ptr<const UserCashoutConfig> From(const std::optional<CallableResult>& result);
  /// For a player who is not signed in: no cash-out, a minimum that cannot be reached, and empty maps.
  static const std::shared_ptr<const UserCashoutConfig>& Empty();

  bool IsCashoutAvailable() const { return _isCashoutAvailable; }
  /// Milliseconds since 1970 in UTC.
  qint64 NextCashoutAvailableAt() const { return _nextCashoutAvailableAt; }
  /// "NONE" when a cash-out is possible, "TOO_SOON" while waiting, "NO_AUTH" in `Empty`.
  const std::optional<QString>& ErrorCode() const { return _errorCode; }
  const std::optional<QString>& LastWithdrawEmail() const { return _lastWithdrawEmail; }
  int MinRequiredPoints() const { return _minRequiredPoints; }
  double ExchangeRate() const { return _exchangeRate; }
  double KeltrumExchangeRate() const { return _keltrumExchangeRate; }
  /// Absent only in `Empty`.
  const std::optional<::LastCashOut>& LastCashOut() const { return _lastCashOut; }
  const Json& Currencies() const { return _currencies; }
  const Json& Platforms() const { return _platforms; }
  const Json& LastCashoutEmails() const { return _lastCashoutEmails; }
  const Json& LightningWalletRecs() const { return _lightningWalletRecs; }
  const Json& LightningWalletWhiteList() const { return _lightningWalletWhiteList; }
  const std::optional<QString>& PendingReviewMessage() const { return _pendingReviewMessage; }

  bool HasCashedOutBefore() const { return !_lastWithdrawEmail.value_or("").isEmpty(); }

  /// For log lines.
  QString ToString() const;

 private:
  UserCashoutConfig() = default;

  bool _isCashoutAvailable = false;
  qint64 _nextCashoutAvailableAt = 0;
  std::optional<QString> _errorCode;
  std::optional<QString> _lastWithdrawEmail;
  int _minRequiredPoints = 0;
  double _exchangeRate = 0;
  double _keltrumExchangeRate = 0;
  std::optional<::LastCashOut> _lastCashOut;
  Json _currencies;
  Json _platforms;
  Json _lastCashoutEmails;
  Json _lightningWalletRecs;
  Json _lightningWalletWhiteList;
  std::optional<QString> _pendingReviewMessage;
};
