/*
 * Parses cash-out answers into UserCashoutConfig and checks the fields, the log lines written on
 * the way, the text form and the errors. One complete sample answer is the base; tests patch or
 * erase top-level keys and pass it through Parse. Conversion is uneven by design of the checks:
 * flags and exchange rates must have the exact JSON kind, while the minimum points also accept a
 * numeric text. The last cash-out is a nested value that may be absent, empty or partly filled,
 * and the tests tell these states apart.
 */
#include <gmock/gmock.h>

#include "data/models/Answers.h"
#include "data/models/UserCashoutConfig.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;
using namespace Answers;

namespace {

// Times are milliseconds since the epoch; 1772841600000 is 2026-03-07 00:00 UTC. The rate is
// written as 1.0 on purpose, since an integer 1 is refused. The null platform shows how ToString
// writes a missing value.
const Json kCashout = Json::parse(R"({
  "isCashoutAvailable": false,
  "nextCashoutAvailableAt": 1772841600000,
  "unavailableCashoutCode": "TOO_SOON",
  "minRequiredPoints": 10000,
  "exchangeRate": 1.0,
  "keltrumExchangeRate": 0.0000001,
  "currencies": {"qrv": "Keltrum", "btc": "Bitcoin"},
  "platforms": {"wallet": {"name": "Wallet", "minimum": 5000}, "mail": null},
  "lastCashoutEmails": {"wallet": "cardshark@mail.example"},
  "lightningWalletRecs": {},
  "lightningWalletWhitelist": {"strike": true},
  "pendingReviewMessage": "Your cash-out is being reviewed.",
  "lastCashout": {
    "cashoutEmail": "cardshark@mail.example",
    "status": "SENT",
    "amountQrv": "0.00031",
    "fundsSentAt": 1771632000000,
    "cashoutId": "co-8812",
    "userInAppNotified": true,
    "cryptoName": "Keltrum",
    "cryptoSymbol": "QRV",
    "cryptoAmount": "0.00031",
    "transferVia": "wallet",
    "lnurl": "lnurl1dp68gurn8ghj7",
    "walletId": "w-301"
  }
})");

std::shared_ptr<const UserCashoutConfig> Parse(const Json& data) {
  return UserCashoutConfig::From(Answer(data));
}

TEST(UserCashoutConfig, AFullAnswerFillsEveryField) {
  Driver app;
  const auto config = Parse(kCashout);
  EXPECT_FALSE(config->IsCashoutAvailable());
  EXPECT_EQ(config->NextCashoutAvailableAt(), 1772841600000);
  EXPECT_EQ(config->ErrorCode(), "TOO_SOON");
  EXPECT_EQ(config->LastWithdrawEmail(), "cardshark@mail.example");
  EXPECT_TRUE(config->HasCashedOutBefore());
  EXPECT_EQ(config->MinRequiredPoints(), 10000);
  EXPECT_EQ(config->ExchangeRate(), 1.0);
  EXPECT_EQ(config->KeltrumExchangeRate(), 0.0000001);
  EXPECT_EQ(config->Currencies()["btc"], "Bitcoin");
  EXPECT_EQ(config->LightningWalletRecs(), Json::object());
  EXPECT_EQ(config->LightningWalletWhiteList()["strike"], true);
  EXPECT_EQ(config->PendingReviewMessage(), "Your cash-out is being reviewed.");

  const auto& lastCashOut = config->LastCashOut();
  // FAIL() returns from the test, so the optional is known to hold a value when it is dereferenced
  // below.
  if (!lastCashOut) FAIL() << "the answer has a last cash-out";
  const LastCashOut& last = *lastCashOut;
  EXPECT_EQ(last.Status(), "SENT");
  EXPECT_EQ(last.AmountQRV(), "0.00031");
  // 1771632000000 ms is midnight UTC on 21 February 2026. The comparison is by instant, so it
  // holds in any time zone although the date is kept in local time.
  EXPECT_EQ(last.Date(), QDateTime({2026, 2, 21}, {0, 0}, Qt::UTC));
  EXPECT_EQ(last.Date().timeSpec(), Qt::LocalTime);
  EXPECT_EQ(last.CashOutID(), "co-8812");
  EXPECT_TRUE(last.UserNotified());
  EXPECT_EQ(last.CryptoSymbol(), "QRV");
  EXPECT_EQ(last.Platform(), "wallet");
  EXPECT_EQ(last.CashOutLnUrl(), "lnurl1dp68gurn8ghj7");
  EXPECT_EQ(last.WalletId(), "w-301");
  // Parsing itself writes these lines. They are the one place where the test sees the crypto name
  // and amount, and the date appears as the raw milliseconds.
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("Crypto Details: Keltrum ; QRV ; 0.00031")));
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("LastCashOut: LastCashOutData\ncashOutEmail:cardshark@mail.example\n"
                                                   "Status:SENT\nNotified:True\nQRV:0.00031\nCashOutID:co-8812\n"
                                                   "Date:1771632000000\nPlatform: wallet")));
  // The two maps are written as their values joined by semicolons, without keys and in the order
  // sent: qrv comes before btc although btc sorts first, so Json has to preserve insertion order.
  // The small rate appears as 1e-07, and the cash-out date is written in UTC though it is held in
  // local time.
  EXPECT_EQ(
      config->ToString(),
      "IsCashoutAvailable: False, NextCashoutAvailableAt: 1772841600000, ErrorCode: TOO_SOON, "
      "LastWithdrawEmail: cardshark@mail.example, LastCashOut: CashOutID: co-8812, Status: SENT, Platform: "
      "wallet, Date: 2026-02-21T00:00:00.000Z, MinRequiredPoints: 10000, ExchangeRate: 1, "
      R"(KeltrumExchangeRate: 1e-07, Currencies: 'Keltrum;Bitcoin' , Platforms : '{"name":"Wallet","minimum":5000};<null>')");
}

TEST(UserCashoutConfig, ValuesOfTheWrongKindFail) {
  Driver app;
  EXPECT_THAT([] { UserCashoutConfig::From({}); }, Fails<ArgumentNullError>("result"));
  // A whole-number exchange rate fails where 1.0 passes, and 1 doesn't stand for true. A null
  // lastCashout counts as a missing key, whereas a list there is a value of the wrong kind. The
  // points field does try to convert texts, so "ten" gives a format error rather than a cast
  // error.
  const std::vector<std::pair<Json, const char*>> cases{
      {nullptr, "ArgumentError: UserCashoutConfig::From: result has no data, or it was not the expected type"},
      {Json::array(), "InvalidCastError"},
      {Patched(kCashout, R"({"exchangeRate": 1})"), "InvalidCastError: 'exchangeRate' holds an integer"},
      {Patched(kCashout, R"({"keltrumExchangeRate": "0.1"})"), "InvalidCastError: 'keltrumExchangeRate'"},
      {Patched(kCashout, R"({"isCashoutAvailable": "true"})"), "InvalidCastError: 'isCashoutAvailable'"},
      {Patched(kCashout, R"({"isCashoutAvailable": null})"), "InvalidCastError: 'isCashoutAvailable' holds null"},
      {Patched(kCashout, R"({"unavailableCashoutCode": 3})"), "InvalidCastError: 'unavailableCashoutCode'"},
      {Patched(kCashout, R"({"lastCashout": null})"), "KeyNotFoundError: UserCashoutConfig::From: result is missing"},
      {Patched(kCashout, R"({"lastCashout": []})"), "InvalidCastError: 'lastCashout'"},
      {Patched(kCashout, R"({"lastCashout": {"userInAppNotified": 1}})"), "InvalidCastError: 'userInAppNotified'"},
      {Patched(kCashout, R"({"lastCashout": {"cashoutId": 8812}})"), "InvalidCastError: 'cashoutId'"},
      {Patched(kCashout, R"({"platforms": ["wallet"]})"), "InvalidCastError: 'platforms'"},
      {Patched(kCashout, R"({"minRequiredPoints": "ten"})"), "FormatError: 'minRequiredPoints'"},
  };
  for (const auto& [data, expected] : cases) {
    EXPECT_THAT(Outcome([&] { return Parse(data)->ToString(); }), StartsWith(expected)) << data.dump();
  }
  // These keys must be present. Others may be left out, as the next test does with currencies.
  for (const char* key : {"isCashoutAvailable", "exchangeRate", "keltrumExchangeRate", "lastCashout"}) {
    Json data = kCashout;
    data.erase(key);
    EXPECT_THAT([&] { Parse(data); }, Fails<KeyNotFoundError>(key));
  }
}

TEST(UserCashoutConfig, AnEmptyLastCashOutMeansNoneBefore) {
  Driver app;
  // The key must exist, but an empty object is a valid way to say that there was no cash-out. The
  // patch replaces the sample's whole cash-out, and "5000" converts to a number.
  Json data = Patched(kCashout, R"({"lastCashout": {}, "minRequiredPoints": "5000"})");
  data.erase("currencies");
  const auto config = Parse(data);
  EXPECT_EQ(config->LastCashOut(), LastCashOut::Empty());
  // The sample's lastCashoutEmails still holds an address here, so the last withdrawal email comes
  // from the last cash-out and not from that map.
  EXPECT_EQ(config->LastWithdrawEmail(), std::nullopt);
  EXPECT_FALSE(config->HasCashedOutBefore());
  EXPECT_EQ(config->MinRequiredPoints(), 5000);
  // A map that wasn't sent stays a null Json, unlike the maps of the empty config, which are empty
  // objects. ToString has to cope with both.
  EXPECT_TRUE(config->Currencies().is_null());
  EXPECT_THAT(config->ToString(), HasText("Currencies: '' ,"));

  // A single key is enough to make it a real cash-out. A missing send time becomes the epoch, a
  // missing id stays absent, and a null notification flag reads as false, although a number there
  // would fail.
  const auto sparse = Parse(Patched(kCashout, R"({"lastCashout": {"status": "PENDING", "userInAppNotified": null}})"));
  const auto& sparseCashOut = sparse->LastCashOut();
  if (!sparseCashOut) FAIL() << "the answer has a last cash-out";
  EXPECT_FALSE(sparseCashOut->UserNotified());
  EXPECT_EQ(sparseCashOut->Date(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
  EXPECT_EQ(sparseCashOut->CashOutID(), std::nullopt);
  // 9e15 ms lies some 285,000 years after the epoch, beyond the accepted range of dates.
  EXPECT_THAT([&] { Parse(Patched(kCashout, R"({"lastCashout": {"fundsSentAt": 9e15}})")); },
              Fails<ArgumentOutOfRangeError>());
}

TEST(UserCashoutConfig, TheEmptyValuesAllowNothing) {
  const auto& empty = *UserCashoutConfig::Empty();
  EXPECT_EQ(empty.ErrorCode(), "NO_AUTH");
  EXPECT_FALSE(empty.IsCashoutAvailable());
  EXPECT_EQ(empty.MinRequiredPoints(), 999999999);
  // The product is 31,536,000,000, too large for a 32-bit int, so the LL suffix makes the whole
  // multiplication 64 bits wide.
  EXPECT_EQ(empty.NextCashoutAvailableAt(), 365LL * 24 * 3600 * 1000);
  EXPECT_EQ(empty.ExchangeRate(), 0);
  for (const Json* map : {&empty.Currencies(), &empty.Platforms(), &empty.LastCashoutEmails(),
                          &empty.LightningWalletRecs(), &empty.LightningWalletWhiteList()}) {
    EXPECT_EQ(*map, Json::object());
  }
  EXPECT_EQ(empty.PendingReviewMessage(), "");
  EXPECT_EQ(empty.LastWithdrawEmail(), std::nullopt);
  // The empty config has no last cash-out at all, while a parsed answer with an empty object holds
  // LastCashOut::Empty().
  EXPECT_EQ(empty.LastCashOut(), std::nullopt);

  const LastCashOut& none = LastCashOut::Empty();
  EXPECT_EQ(none.CashOutEmail(), "");
  EXPECT_EQ(none.WalletId(), "");
  EXPECT_EQ(none.Date(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
  EXPECT_FALSE(none.UserNotified());
}

TEST(UserCashoutConfig, AStagingBuildLogsMissingKeysAndParsesOn) {
  Driver app({.build = {.isStaging = true}});
  Json data = kCashout;
  data.erase("currencies");
  data.erase("platforms");
  Parse(data);
  // ElementsAre demands exactly one error line, so both missing keys must be gathered into a
  // single message, and Parse must return without throwing.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("lastCashout; missing keys are currencies,platforms")));
}

}  // namespace
