// Players who can cash out on a local server, the cash-out calls as the app makes them, and the ledger's checks.
#pragma once

#include <gmock/gmock.h>

#include "local/server/Bech32.h"
#include "local/server/Ledger.h"
#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"

class CashoutHarness {
 public:
  struct Player {
    QString email;
    ServerHarness::Session session;
  };

  static constexpr qint64 kMinuteMs = 60'000;
  static constexpr qint64 kDayMs = kMinuteMs * 60 * 24;
  /// Five games earn 500 points: 5.00 QRV, or 5000 sats.
  static constexpr int kGames = 5;
  static constexpr std::int64_t kPoints = 500;

  explicit CashoutHarness(const Json& settings = Json::object()) : server({}, WithLastingTokens(settings)) {}

  /// A standard account with the points of `games` games and a country.
  Player ReadyPlayer(const QString& name, int games = kGames) {
    Player player{name + "@example.com", server.NewStandard(name + "@example.com")};
    if (games > 0) server.PlayGames(player.session, games);
    EXPECT_EQ(server.Call("zorvosdk-submitCountry", {{"countryCode", "DE"}}, &player.session).status, 200);
    return player;
  }

  Json Result(const QString& function, const Json& data, const Player& player) {
    const auto reply = server.Call(function, data, &player.session);
    EXPECT_EQ(reply.status, 200) << function.toStdString() << ": " << reply.body.dump();
    return reply.body.value("result", Json::object());
  }

  static Json TippetRequest(const QString& email) {
    return {{"email", email}, {"currency", "QRV"}, {"transferVia", "TIPPET"}};
  }
  static Json LightningRequest(const QString& email = {}) {
    return {{"email", email},          {"currency", "SATS"},          {"transferVia", "LIGHTNING"},
            {"walletId", "voltpurse"}, {"recentlyInstalled", "True"}, {"promoted", "False"},
            {"recommended", "False"}};
  }

  Json Redeem(const Player& player, const Json& request) {
    return Result("zorvosdk-redeemZorvoPoints", request, player);
  }
  Json Verify(const Player& player, const QString& code, const QString& platform = "TIPPET",
              const QString& currency = "QRV") {
    return Result("handleVerificationCode_V2", {{"code", code}, {"transferVia", platform}, {"currency", currency}},
                  player);
  }
  Json Config(const Player& player) { return Result("zorvosdk-cashoutConfig", Json::object(), player); }
  Json Cancel(const Player& player) { return Result("zorvosdk-cancelLightningCashOut", Json::object(), player); }

  Json Mails() { return server.ReadMailbox().body.value("mails", Json::array()); }
  /// The code of the newest mail to the address; empty without one.
  QString LatestCode(const QString& to) {
    const Json mails = Mails();
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
      if ((*mail)["to"] == to.toStdString()) return mail->value("code", QString());
    }
    return {};
  }
  int MailsTo(const QString& to) {
    const Json mails = Mails();
    return static_cast<int>(
        std::ranges::count_if(mails, [&](const Json& mail) { return mail["to"] == to.toStdString(); }));
  }

  /// Through the code mailed to the address; the answer to the code.
  Json CashOutToTippet(const Player& player, const QString& address) {
    const Json asked = Redeem(player, TippetRequest(address));
    EXPECT_EQ(asked["action"], "cashoutEmailVerification") << asked.dump();
    return Verify(player, LatestCode(address));
  }

  /// The path of the withdrawal below the server, from the link of a Lightning cash-out.
  static QString WithdrawPathOf(const QString& lnurl) {
    const auto decoded = Bech32::Decode(lnurl);
    EXPECT_TRUE(decoded.has_value()) << lnurl.toStdString();
    if (!decoded) return {};
    EXPECT_EQ(decoded->prefix, "lnurl");
    return QUrl(QString::fromUtf8(decoded->data)).path();
  }
  Json GetJson(const QString& path) { return Json::parse(server.Get(path).text.toStdString(), nullptr, false); }
  static QString ClaimPath(const QString& withdrawPath, const QString& invoice = "lnbc50u1pexampleinvoice") {
    return withdrawPath + "/claim?k1=" + withdrawPath.section('/', -1) + "&pr=" + invoice;
  }

  /// earned + moved in + refunded = balance + cashed out + moved out.
  void ExpectBalanced(const Player& player, std::int64_t payouts) {
    SqliteDatabase database(server.Folder() + "/server.sqlite3");
    const Ledger ledger(database);
    const QString& uid = player.session.uid;
    const Ledger::Totals totals = ledger.TotalsOf(uid);
    EXPECT_TRUE(ledger.IsBalanced(uid)) << "earned " << totals.earned << ", refunded " << totals.refunded
                                        << ", cashed out " << totals.cashedOut << ", balance " << ledger.BalanceOf(uid);
    EXPECT_EQ(ledger.PayoutsOf(uid), payouts);
  }
  std::int64_t Balance(const Player& player) {
    return Result("zorvosdk-userRewardConfig", Json::object(), player)["zorvoPoints"].get<std::int64_t>();
  }

  ServerHarness server;

 private:
  /// ID tokens outlast the days that the tests wait.
  static Json WithLastingTokens(Json settings) {
    settings["idTokenLifetimeSeconds"] = 60 * 24 * 60 * 60;
    return settings;
  }
};
