/*
 * Turns the server's answer about cash-outs into one read-only configuration, and supplies a fixed
 * one for when nobody is signed in. From rejects an answer without data, reads the fields one by
 * one and hands out the object only after the last read has succeeded. Empty builds its object
 * once and shares it with every caller. ToString flattens the currency and platform maps through
 * ValuesText.
 */
#include "data/models/UserCashoutConfig.h"

#include <QStringList>

#include "data/models/AnswerMap.h"
#include "engine/core/Text.h"
#include "framework/server/DictionaryExtensions.h"

namespace {

constexpr int kUnreachableMinimum = 999999999;
// The LL makes the whole product 64-bit; 31,536,000,000 does not fit in a 32-bit int.
constexpr qint64 kYearInMilliseconds = 365LL * 24 * 60 * 60 * 1000;

// From also reads "lightningWalletRecs", "lightningWalletWhitelist" and "pendingReviewMessage",
// which are not listed here. "lastCashout" is passed to the check separately.
const QStringList kStagingKeys{"isCashoutAvailable",
                               "nextCashoutAvailableAt",
                               "unavailableCashoutCode",
                               "minRequiredPoints",
                               "exchangeRate",
                               "keltrumExchangeRate",
                               "currencies",
                               "platforms",
                               "lastCashoutEmails"};

// Turns an absent map into a null Json, which keeps it distinct from a map that was sent empty.
Json MapOrAbsent(const AnswerMap& answer, std::string_view key) {
  const auto map = answer.Map(key);
  return map ? map->Raw() : Json();
}

/// The texts of the values joined by ";"; nothing for an absent map.
QString ValuesText(const Json& map) {
  // Keys are dropped: {"a": "x", "b": null, "c": 2} becomes "x;<null>;2".
  QStringList values;
  for (const Json& value : map) {
    if (value.is_null()) {
      values << "<null>";
    } else if (value.is_string()) {
      values << value.get<QString>();
    } else if (value.is_boolean()) {
      values << Format("{0}", value.get<bool>());
    } else {
      // Numbers and nested values are written as compact JSON. The replace handler substitutes
      // invalid UTF-8, where the default one would throw and make a mere log line fail.
      values << QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
  }
  return values.join(';');
}

}  // namespace

std::shared_ptr<const UserCashoutConfig> UserCashoutConfig::From(const std::optional<CallableResult>& result) {
  if (!result) throw ArgumentNullError("result");
  if (result->Data.is_null()) {
    throw ArgumentError("UserCashoutConfig::From: result has no data, or it was not the expected type");
  }
  const AnswerMap answer(result->Data);
  // Nothing here branches on this check; the reads below decide whether a gap is an error.
  DictionaryExtensions::LogIfMissingKeys(answer.Raw(), "lastCashout", kStagingKeys);
  const auto lastCashout = answer.Map("lastCashout");

  // The constructor is private, which std::make_shared cannot reach, hence the plain new. The
  // pointer is non-const only while the fields are filled.
  auto config = std::shared_ptr<UserCashoutConfig>(new UserCashoutConfig());
  config->_isCashoutAvailable = answer.Strict<bool>("isCashoutAvailable");
  config->_nextCashoutAvailableAt = answer.Lenient<qint64>("nextCashoutAvailableAt");
  config->_errorCode = answer.Text("unavailableCashoutCode");
  // The block is required even from a player who never cashed out. In that case it is the missing
  // or empty "cashoutEmail" that makes HasCashedOutBefore false.
  if (!lastCashout) throw KeyNotFoundError("UserCashoutConfig::From: result is missing lastCashout");
  config->_lastWithdrawEmail = lastCashout->Text("cashoutEmail");
  config->_lastCashOut = LastCashOut::From(lastCashout->Raw());
  config->_minRequiredPoints = answer.Lenient<int>("minRequiredPoints");
  config->_exchangeRate = answer.Strict<double>("exchangeRate");
  config->_keltrumExchangeRate = answer.Strict<double>("keltrumExchangeRate");
  config->_currencies = MapOrAbsent(answer, "currencies");
  config->_platforms = MapOrAbsent(answer, "platforms");
  config->_lastCashoutEmails = MapOrAbsent(answer, "lastCashoutEmails");
  config->_lightningWalletRecs = MapOrAbsent(answer, "lightningWalletRecs");
  config->_lightningWalletWhiteList = MapOrAbsent(answer, "lightningWalletWhitelist");
  config->_pendingReviewMessage = answer.Text("pendingReviewMessage");
  return config;
}

const std::shared_ptr<const UserCashoutConfig>& UserCashoutConfig::Empty() {
  static const std::shared_ptr<const UserCashoutConfig> empty = [] {
    auto config = std::shared_ptr<UserCashoutConfig>(new UserCashoutConfig());
    config->_errorCode = "NO_AUTH";
    config->_minRequiredPoints = kUnreachableMinimum;
    config->_nextCashoutAvailableAt = kYearInMilliseconds;
    // Sets empty maps in place of the default null, so readers can tell this from an answer that
    // lacked them. The last cash-out and its email stay absent.
    for (Json* map : {&config->_currencies, &config->_platforms, &config->_lastCashoutEmails,
                      &config->_lightningWalletRecs, &config->_lightningWalletWhiteList}) {
      *map = Json::object();
    }
    config->_pendingReviewMessage = "";
    return config;
  }();
  return empty;
}

QString UserCashoutConfig::ToString() const {
  return Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7},", "IsCashoutAvailable", _isCashoutAvailable,
                "NextCashoutAvailableAt", _nextCashoutAvailableAt, "ErrorCode", _errorCode.value_or(""),
                "LastWithdrawEmail", _lastWithdrawEmail.value_or("")) +
         Format(" {0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: '{9}' , {10} : '{11}'", "LastCashOut",
                _lastCashOut ? _lastCashOut->ToString() : QString(), "MinRequiredPoints", _minRequiredPoints,
                "ExchangeRate", _exchangeRate, "KeltrumExchangeRate", _keltrumExchangeRate, "Currencies",
                ValuesText(_currencies), "Platforms", ValuesText(_platforms));
}
