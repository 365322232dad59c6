// The player's most recent cash-out, as the cash-out configuration reports it.
#pragma once

#include <QDateTime>

#include <optional>

#include "engine/core/Json.h"

/// A value. Its date is a local time.
class LastCashOut {
 public:
  /// Every text empty, the date 1970-01-01 00:00 UTC, not notified.
  static const LastCashOut& Empty();
  /// `Empty` for a null or empty map. Throws for values of the wrong kind.
  static LastCashOut From(const Json& data);

  LastCashOut(std::optional<QString> cashOutEmail, std::optional<QString> status, std::optional<QString> cryptoName,
              std::optional<QString> cryptoSymbol, std::optional<QString> cryptoAmount,
              std::optional<QString> amountQrv, QDateTime date, std::optional<QString> cashOutId, bool userNotified,
              std::optional<QString> platform, std::optional<QString> cashOutLnUrl, std::optional<QString> walletId);

  const std::optional<QString>& CashOutEmail() const { return _cashOutEmail; }
  const std::optional<QString>& Status() const { return _status; }
  const std::optional<QString>& AmountQRV() const { return _amountQrv; }
  QDateTime Date() const { return _date; }
  const std::optional<QString>& CashOutID() const { return _cashOutId; }
  bool UserNotified() const { return _userNotified; }
  const std::optional<QString>& CryptoName() const { return _cryptoName; }
  const std::optional<QString>& CryptoSymbol() const { return _cryptoSymbol; }
  const std::optional<QString>& CryptoAmount() const { return _cryptoAmount; }
  /// How the funds were sent.
  const std::optional<QString>& Platform() const { return _platform; }
  const std::optional<QString>& CashOutLnUrl() const { return _cashOutLnUrl; }
  const std::optional<QString>& WalletId() const { return _walletId; }

  /// For log lines.
  QString ToString() const;

  bool operator==(const LastCashOut&) const = default;

 private:
  std::optional<QString> _cashOutEmail;
  std::optional<QString> _status;
  std::optional<QString> _amountQrv;
  QDateTime _date;
  std::optional<QString> _cashOutId;
  bool _userNotified = false;
  std::optional<QString> _cryptoName;
  std::optional<QString> _cryptoSymbol;
  std::optional<QString> _cryptoAmount;
  std::optional<QString> _platform;
  std::optional<QString> _cashOutLnUrl;
  std::optional<QString> _walletId;
};
