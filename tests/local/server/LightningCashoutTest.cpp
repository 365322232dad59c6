/*
 * Follows a Lightning cash-out from the request through the link's offer and claim to the ledger,
 * and checks the Bech32 code that carries the link. The harness redeems the points and decodes the
 * link to a path on the local server, and the tests then act as the wallet by fetching that path.
 * Points leave the balance when the link is made. From then on a claim completes the cash-out or a
 * cancel refunds it, and the ledger must balance after either.
 */
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "local/server/CashoutHarness.h"

using namespace testing;

namespace {

// Deriving from both makes the harness the fixture: each test gets a fresh server, and its body
// calls the helpers without a prefix.
struct LightningCashout : CashoutHarness, Test {};

TEST(Bech32, MatchesTheKnownCodesAndRefusesDamagedOnes) {
  EXPECT_EQ(Bech32::Encode("a", {}), "a12uel5l");
  // Decoding takes a code wholly in upper or wholly in lower case. Encoding writes lower case,
  // hence the comparison with the lowered input.
  for (const QString& valid : QStringList{"A12UEL5L", "a12uel5l", "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw"}) {
    const auto decoded = Bech32::Decode(valid);
    // FAIL returns from the test, so an empty result is not dereferenced below.
    if (!decoded) FAIL() << valid.toStdString();
    EXPECT_EQ(Bech32::Encode(decoded->prefix, decoded->data), valid.toLower());
  }
  // The address has 101 bytes, or 808 bits, which take 162 characters of five bits. With "lnurl1"
  // and the six checksum characters the code is 174 long.
  const QByteArray address = "http://127.0.0.1:4000/lnurl/withdraw/" + QByteArray(64, 'a');
  const QString encoded = Bech32::Encode("lnurl", address).toUpper();
  EXPECT_GT(encoded.size(), 90) << "longer than a payment address may be";
  const auto decodedAddress = Bech32::Decode(encoded);
  if (!decodedAddress) FAIL() << "a long code decodes";
  EXPECT_EQ(decodedAddress->data, address);
  // In order: a wrong last character, mixed case, no checksum, no prefix, a wrong ending, and a
  // "b", which the alphabet lacks. The last one swaps a character of the long code for one that
  // surely differs, as Q becomes P and anything else becomes Q.
  for (const QString& damaged :
       QStringList{"a12uel5m", "A12uel5l", "a1", "12uel5l", "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxx",
                   "a1b2uel5l", QString(encoded).replace(10, 1, encoded[10] == 'Q' ? "P" : "Q")}) {
    EXPECT_FALSE(Bech32::Decode(damaged).has_value()) << damaged.toStdString();
  }
}

TEST_F(LightningCashout, AWalletClaimsTheLinkOnceAndTheConfigurationFollows) {
  const Player player = ReadyPlayer("kim");
  const Json created = Redeem(player, LightningRequest(player.email));
  ASSERT_EQ(created["action"], "cashoutCreated");
  const QString lnurl = created["lnurl"].get<QString>();
  EXPECT_THAT(lnurl.toStdString(), StartsWith("LNURL1"));
  EXPECT_EQ(lnurl, lnurl.toUpper());

  const Json pending = Config(player);
  EXPECT_EQ(pending["unavailableCashoutCode"], "TOO_SOON");
  const Json& last = pending["lastCashout"];
  EXPECT_EQ(last["status"], "PENDING_LIGHTNING");
  EXPECT_EQ(last["transferVia"], "Lightning") << "the app sends LIGHTNING and reads the catalogue's name";
  EXPECT_EQ(last["lnurl"], lnurl.toStdString());
  EXPECT_EQ(last["walletId"], "voltpurse");
  EXPECT_EQ(last["cryptoSymbol"], "SATS");
  EXPECT_EQ(last["cryptoAmount"], "5000");

  const QString withdraw = WithdrawPathOf(lnurl);
  // The last segment of the path is the link's secret key, and the wallet has to send it back as
  // `k1`.
  const QString key = withdraw.section('/', -1);
  EXPECT_THAT(key.toStdString(), MatchesRegex("[0-9a-f]{64}"));
  const Json offer = GetJson(withdraw);
  EXPECT_EQ(offer["tag"], "withdrawRequest");
  EXPECT_EQ(offer["k1"], key.toStdString());
  // LNURL counts in thousandths of a sat, so 5000 sats are 5,000,000. Equal limits leave the
  // wallet no choice of amount.
  EXPECT_EQ(offer["minWithdrawable"], 5'000'000);
  EXPECT_EQ(offer["maxWithdrawable"], 5'000'000);
  EXPECT_EQ(offer["defaultDescription"], "Keltrum Solitaire cash-out");
  EXPECT_EQ(QUrl(offer["callback"].get<QString>()).path(), withdraw + "/claim");

  // A wrong key, a missing invoice and an unknown link are refused without using up the real link,
  // which the race below still needs open.
  EXPECT_EQ(GetJson(withdraw + "/claim?k1=" + QString(64, 'b') + "&pr=lnbc1x")["status"], "ERROR");
  EXPECT_EQ(GetJson(withdraw + "/claim?k1=" + key)["status"], "ERROR") << "no invoice";
  EXPECT_EQ(GetJson("/lnurl/withdraw/" + QString(64, 'c'))["status"], "ERROR");

  // Three wallets race for the link; one is paid.
  int paid = 0;
  for (const auto& page : server.GetTogether({ClaimPath(withdraw, "lnbc1first"), ClaimPath(withdraw, "lnbc1second"),
                                              ClaimPath(withdraw, "lnbc1third")})) {
    const Json answer = Json::parse(page.text.toStdString(), nullptr, false);
    // Adds one for each paid answer, so the total shows a double payment as well as none at all.
    paid += answer["status"] == "OK";
    EXPECT_TRUE(answer["status"] == "OK" || answer["status"] == "ERROR") << page.text.toStdString();
  }
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(GetJson(withdraw)["status"], "ERROR");
  EXPECT_THAT(GetJson(withdraw)["reason"].get<std::string>(), HasSubstr("claimed or cancelled"));

  const Json claimed = Config(player)["lastCashout"];
  EXPECT_EQ(claimed["status"], "COMPLETE");
  EXPECT_GT(claimed["fundsSentAt"].get<qint64>(), 0);
  EXPECT_FALSE(claimed.contains("lnurl")) << "a claimed link is of no more use to anybody";
  // After the claim there is nothing left to refund: the balance stays at 0 and the ledger holds
  // one payout.
  EXPECT_EQ(Cancel(player)["status"], "FAILED");
  EXPECT_EQ(Balance(player), 0);
  ExpectBalanced(player, 1);
}

TEST_F(LightningCashout, ACancelRefundsOnceAndVoidsTheLink) {
  const Player player = ReadyPlayer("lou");
  // The request itself takes the 500 points, before any wallet has seen the link.
  const QString withdraw = WithdrawPathOf(Redeem(player, LightningRequest())["lnurl"].get<QString>());
  EXPECT_EQ(Balance(player), 0);

  const Json cancelled = Cancel(player);
  EXPECT_EQ(cancelled["status"], "SUCCESS");
  EXPECT_EQ(cancelled["refundedPoints"], "500");
  EXPECT_EQ(Balance(player), kPoints);
  EXPECT_EQ(GetJson(withdraw)["status"], "ERROR");
  EXPECT_EQ(GetJson(ClaimPath(withdraw))["status"], "ERROR");
  // A repeat after a lost answer tells of the same refund and gives nothing more.
  EXPECT_EQ(Cancel(player), cancelled);
  EXPECT_EQ(Balance(player), kPoints);

  const Json config = Config(player);
  EXPECT_EQ(config["lastCashout"], Json::object()) << "a cancelled cash-out is as if it never was";
  EXPECT_EQ(config["unavailableCashoutCode"], "NONE");
  // With 500 earned and 500 in the balance, the refund and the cashed-out amount must be equal. No
  // payout is recorded, as no invoice was paid.
  ExpectBalanced(player, 0);

  // A new cash-out has a link of its own.
  const QString next = WithdrawPathOf(Redeem(player, LightningRequest())["lnurl"].get<QString>());
  EXPECT_NE(next, withdraw);
  EXPECT_EQ(GetJson(next)["tag"], "withdrawRequest");
  EXPECT_EQ(Cancel(ReadyPlayer("max", 0))["status"], "FAILED") << "nothing to cancel";
}

TEST_F(LightningCashout, AClaimAndACancelAtOnceEndInOneOfThem) {
  // Several rounds give the two requests a chance to arrive in different orders. Each has its own
  // player, so it starts with 500 points and no earlier cash-out.
  for (int round = 0; round < 4; ++round) {
    const Player player = ReadyPlayer("ned" + QString::number(round));
    const QString withdraw = WithdrawPathOf(Redeem(player, LightningRequest())["lnurl"].get<QString>());
    // The claim leaves from this thread's loop while the cancel is sent; the server orders them.
    QNetworkAccessManager network;
    QNetworkReply* claim = network.get(QNetworkRequest(server.Url().resolved(QUrl(ClaimPath(withdraw)))));
    const Json cancel = Cancel(player);
    QEventLoop loop;
    // The claim may have finished while the cancel was being answered. Its signal would not come
    // again, and the loop would wait forever.
    if (!claim->isFinished()) {
      QObject::connect(claim, &QNetworkReply::finished, &loop, &QEventLoop::quit);
      loop.exec();
    }
    const Json claimed = Json::parse(claim->readAll().toStdString(), nullptr, false);
    claim->deleteLater();

    const bool wasPaid = claimed["status"] == "OK";
    // Fails when both succeed, which would pay and refund the same points, and also when neither
    // does.
    EXPECT_NE(wasPaid, cancel["status"] == "SUCCESS") << claimed.dump() << cancel.dump();
    EXPECT_EQ(Balance(player), wasPaid ? 0 : kPoints);
    ExpectBalanced(player, wasPaid ? 1 : 0);
  }
}

TEST_F(LightningCashout, APendingLinkOutlivesARestartAndPaysAfterIt) {
  const Player player = ReadyPlayer("ora");
  // The link in this answer is dropped on purpose, since it names the address from before the
  // restart.
  Redeem(player, LightningRequest());
  server.Stop();
  server.Start();
  // The server listens elsewhere now; the configuration gives the link of where it is.
  const QString lnurl = Config(player)["lastCashout"]["lnurl"].get<QString>();
  EXPECT_EQ(GetJson(ClaimPath(WithdrawPathOf(lnurl)))["status"], "OK");
  ExpectBalanced(player, 1);
}

}  // namespace
