#include "data/models/LastCashOut.h"

#include "data/models/AnswerMap.h"
#include "data/models/ServerTime.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

/// A strict truth value when present; absent or null is false.
bool NotifiedOf(const AnswerMap& map) {
  const Json* notified = map.Find("userInAppNotified");
  return notified && !notified->is_null() && map.Strict<bool>("userInAppNotified");
}

QString TextOf(const Json* value) {
  if (!value || value->is_null()) return {};
  return value->is_string() ? value->get<QString>()
                            : QString::fromStdString(value->dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

LastCashOut::LastCashOut(std::optional<QString> cashOutEmail, std::optional<QString> status,
                         std::optional<QString> cryptoName, std::optional<QString> cryptoSymbol,
                         std::optional<QString> cryptoAmount, std::optional<QString> amountQrv, QDateTime date,
                         std::optional<QString> cashOutId, bool userNotified, std::optional<QString> platform,
                         std::optional<QString> cashOutLnUrl, std::optional<QString> walletId)
    : _cashOutEmail(std::move(cashOutEmail)),
      _status(std::move(status)),
      _amountQrv(std::move(amountQrv)),
      _date(std::move(date)),
      _cashOutId(std::move(cashOutId)),
      _userNotified(userNotified),
      _cryptoName(std::move(cryptoName)),
      _cryptoSymbol(std::move(cryptoSymbol)),
      _cryptoAmount(std::move(cryptoAmount)),
      _platform(std::move(platform)),
      _cashOutLnUrl(std::move(cashOutLnUrl)),
      _walletId(std::move(walletId)) {}

const LastCashOut& LastCashOut::Empty() {
  static const LastCashOut empty("", "", "", "", "", "", QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), "", false, "", "",
                                 "");
  return empty;
}

LastCashOut LastCashOut::From(const Json& data) {
  if (data.is_null() || (data.is_object() && data.empty())) return Empty();
  const AnswerMap map(data);
  auto email = map.Text("cashoutEmail");
  auto status = map.Text("status");
  auto cryptoName = map.Text("cryptoName");
  auto cryptoSymbol = map.Text("cryptoSymbol");
  auto cryptoAmount = map.Text("cryptoAmount");
  Console::Log(Format("Crypto Details: {0} ; {1} ; {2}", cryptoName.value_or(""), cryptoSymbol.value_or(""),
                      cryptoAmount.value_or("")));

  auto amountQrv = map.Text("amountQrv");
  auto cashOutId = map.Text("cashoutId");
  const bool notified = NotifiedOf(map);
  auto platform = map.Text("transferVia");
  auto lnUrl = map.Text("lnurl");
  auto walletId = map.Text("walletId");
  const auto sentAt = map.Lenient<qint64>("fundsSentAt");
  Console::Log(Format(
      "LastCashOut: LastCashOutData\ncashOutEmail:{0}\nStatus:{1}\nNotified:{2}\nQRV:{3}\nCashOutID:{4}\nDate:{5}\n"
      "Platform: {6}",
      email.value_or(""), status.value_or(""), notified, amountQrv.value_or(""), cashOutId.value_or(""),
      TextOf(map.Find("fundsSentAt")), platform.value_or("")));

  const QDateTime date = ServerTime::FromUnixMilliseconds(sentAt).toLocalTime();
  return {std::move(email),
          std::move(status),
          std::move(cryptoName),
          std::move(cryptoSymbol),
          std::move(cryptoAmount),
          std::move(amountQrv),
          date,
          std::move(cashOutId),
          notified,
          std::move(platform),
          std::move(lnUrl),
          std::move(walletId)};
}

QString LastCashOut::ToString() const {
  return Format("CashOutID: {0}, Status: {1}, Platform: {2}, Date: {3}", _cashOutId.value_or(""), _status.value_or(""),
                _platform.value_or(""), _date.toUTC().toString(Qt::ISODateWithMs));
}
