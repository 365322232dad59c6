/*
 * Checks the cash-out functions from the first request to the paid state: the checks before a
 * cash-out, the mailed code, the waiting time, the limits on a payout address, and the ledger
 * behind the balance. The harness supplies players ready to cash out, requests and balance checks,
 * and the tests move its server's clock. A player usually asks to redeem, confirms the mailed code
 * and then polls the configuration. Time matters in most tests, because games, codes, processing
 * and waiting each follow a period of their own.
 */
#include "local/server/CashoutHarness.h"

using namespace testing;

namespace {

// Inherits the harness so that the tests can call its helpers by their bare names; tests that need
// other settings create a CashoutHarness themselves.
struct CashingOut : CashoutHarness, Test {};

// Moving the clock by this much lets a player earn the points for another cash-out.
constexpr qint64 kRewardPeriodMs = 10 * CashoutHarness::kMinuteMs;
/// The harness's clock when it starts.
constexpr qint64 kStartMs = 1'772'452'800'000;

// Each case fails one check, and the cases follow the order in which the server makes them. The
// last two pass: one is asked for a code, the other pays at once.
TEST_F(CashingOut, TheRedeemChecksAnswerInTheirOrder) {
  struct Case {
    const char* what;
    std::function<Json(CashingOut&)> redeem;
    const char* action;
  };
  const std::vector<Case> cases = {
      {"a guest",
       [](CashingOut& t) {
         // The guest plays enough games, so the answer is about being a guest and not about
         // points.
         const auto guest = t.server.NewGuest();
         t.server.PlayGames(guest, kGames);
         return t.server.Call("zorvosdk-redeemZorvoPoints", TippetRequest("guest@example.com"), &guest).Result();
       },
       "unavailable"},
      {"a platform that is not offered",
       [](CashingOut& t) {
         return t.Redeem(t.ReadyPlayer("p1"), {{"email", "p1@example.com"}, {"currency", "QRV"}, {"transferVia", "X"}});
       },
       "unavailable"},
      {"a currency that the platform does not offer",
       [](CashingOut& t) {
         Json request = TippetRequest("p2@example.com");
         request["currency"] = "SATS";
         return t.Redeem(t.ReadyPlayer("p2"), request);
       },
       "unavailable"},
      {"no address", [](CashingOut& t) { return t.Redeem(t.ReadyPlayer("p3"), TippetRequest("p3-at-example")); },
       "invalidEmail"},
      {"a bad address on Lightning too",
       [](CashingOut& t) { return t.Redeem(t.ReadyPlayer("p4"), LightningRequest("nobody")); }, "invalidEmail"},
      {"too few points", [](CashingOut& t) { return t.Redeem(t.ReadyPlayer("p5", 2), TippetRequest("p5@x.org")); },
       "belowMinimumPoints"},
      {"no country",
       [](CashingOut& t) {
         // Built by hand because a ReadyPlayer gets past the country check.
         const Player player{"p6@example.com", t.server.NewStandard("p6@example.com")};
         t.server.PlayGames(player.session, kGames);
         return t.Redeem(player, TippetRequest(player.email));
       },
       "countryVerification"},
      {"a cash-out under way",
       [](CashingOut& t) {
         const Player player = t.ReadyPlayer("p7");
         t.Redeem(player, LightningRequest());
         // Ten minutes are more than the five of the waiting time, and the new games restore the
         // points. What still refuses the request is the Lightning cash-out that has not been
         // completed.
         t.server.AdvanceClock(kRewardPeriodMs);
         t.server.PlayGames(player.session, kGames);
         return t.Redeem(player, TippetRequest(player.email));
       },
       "tooSoon"},
      {"a new address", [](CashingOut& t) { return t.Redeem(t.ReadyPlayer("p9"), TippetRequest("P9@Example.com ")); },
       "cashoutEmailVerification"},
      {"Lightning, which needs no address",
       [](CashingOut& t) { return t.Redeem(t.ReadyPlayer("p10"), LightningRequest()); }, "cashoutCreated"},
  };
  // All cases share one server, which is why each takes a player name of its own.
  for (const Case& test : cases) {
    const Json answer = test.redeem(*this);
    EXPECT_EQ(answer.value("action", QString()), test.action) << test.what << ": " << answer.dump();
  }
  EXPECT_EQ(LatestCode("p9@example.com").size(), 6) << "the code goes to the address in lower case";
  // Adding the two counts checks both at once: neither refused request may have sent a mail.
  EXPECT_EQ(MailsTo("p3-at-example") + MailsTo("p5@x.org"), 0);
}

TEST_F(CashingOut, AGuestHearsOfItsPointsSoThatTheDashboardOffersTheCashOutThatAsksItToSignIn) {
  const auto guest = server.NewGuest();
  // Asks the server anew on every use, so the same expression shows the state before and after the
  // games.
  const auto config = [&] { return server.Call("zorvosdk-cashoutConfig", Json::object(), &guest).Result(); };
  EXPECT_EQ(config()["unavailableCashoutCode"], "BELOW_MINIMUM_POINTS");
  server.PlayGames(guest, kGames);
  // "NONE" means that no reason stands against a cash-out, yet the calls below still refuse the
  // guest. The offer stays visible, and the refusal comes on use.
  EXPECT_EQ(config()["unavailableCashoutCode"], "NONE");
  EXPECT_EQ(config()["lastCashout"], Json::object());
  EXPECT_EQ(server.Call("zorvosdk-redeemZorvoPoints", LightningRequest(), &guest).Result()["action"], "unavailable");
  EXPECT_EQ(server.Call("handleVerificationCode_V2", {{"code", "123456"}, {"transferVia", "TIPPET"}}, &guest)
                .Result()["action"],
            "unavailable");
}

// Follows one cash-out along the clock: requested at minute 0, processed at minute 2, free for the
// next at minute 5.
TEST_F(CashingOut, APlatformCashOutIsProcessedSeenAndLetsTheNextOneWait) {
  const Player player = ReadyPlayer("ana");
  const Json created = CashOutToTippet(player, "payouts@example.com");
  EXPECT_EQ(created["action"], "cashoutCreated");
  EXPECT_FALSE(created.contains("lnurl"));
  // A cash-out takes the whole balance, which is why each later one needs new games.
  EXPECT_EQ(Balance(player), 0);

  const Json pending = Config(player);
  EXPECT_EQ(pending["unavailableCashoutCode"], "TOO_SOON");
  EXPECT_EQ(pending["isCashoutAvailable"], false);
  // Refers into `pending`, which therefore has to stay alive and unchanged while it is used.
  const Json& last = pending["lastCashout"];
  EXPECT_EQ(last["status"], "PENDING");
  EXPECT_EQ(last["transferVia"], "Tippet");
  EXPECT_EQ(last["cryptoName"], "Keltrum");
  EXPECT_EQ(last["cryptoSymbol"], "QRV");
  EXPECT_EQ(last["cryptoAmount"], "5.00");
  EXPECT_EQ(last["amountQrv"], "5.00");
  EXPECT_EQ(last["cashoutEmail"], "payouts@example.com");
  // Zero stands for not sent yet.
  EXPECT_EQ(last["fundsSentAt"], 0);
  EXPECT_EQ(last["userInAppNotified"], false);
  EXPECT_FALSE(last.contains("lnurl"));
  // The key is in lower case, unlike the display name "Tippet" in the cash-out itself.
  EXPECT_EQ(pending["lastCashoutEmails"], Json({{"tippet", "payouts@example.com"}}));

  server.AdvanceClock(2 * kMinuteMs);
  const Json done = Config(player);
  EXPECT_EQ(done["lastCashout"]["status"], "COMPLETE");
  // The request's time is derived from the end of the waiting time, five minutes later. Processing
  // takes two, so the funds must show as sent at exactly two minutes after the request.
  const qint64 requestedAt = pending["nextCashoutAvailableAt"].get<qint64>() - 5 * kMinuteMs;
  EXPECT_EQ(done["lastCashout"]["fundsSentAt"], requestedAt + 2 * kMinuteMs) << "sent when processing ended";
  EXPECT_EQ(done["unavailableCashoutCode"], "TOO_SOON") << "the waiting time runs from the request";

  // The completion screen's button sends both calls; the second and any repeat change nothing.
  const QString id = done["lastCashout"]["cashoutId"].get<QString>();
  // True only for the call that changes the mark; the calls without an id or with an unknown one
  // report false and still succeed.
  EXPECT_EQ(Result("userNotifiedOfCashout", {{"cashoutId", id}}, player)["notified"], true);
  EXPECT_EQ(Result("userNotifiedOfCashout", Json::object(), player)["notified"], false);
  EXPECT_EQ(Result("userNotifiedOfCashout", {{"cashoutId", "co_unknown"}}, player)["notified"], false);
  EXPECT_EQ(Config(player)["lastCashout"]["userInAppNotified"], true);

  server.AdvanceClock(3 * kMinuteMs);
  // Two and three minutes make the full five, so the waiting is over and the empty balance becomes
  // the reason.
  EXPECT_EQ(Config(player)["unavailableCashoutCode"], "BELOW_MINIMUM_POINTS");
  server.AdvanceClock(kRewardPeriodMs);
  server.PlayGames(player.session, kGames);
  EXPECT_EQ(Config(player)["unavailableCashoutCode"], "NONE");
  // A confirmed address needs no second code.
  EXPECT_EQ(Redeem(player, TippetRequest("payouts@example.com"))["action"], "cashoutCreated");
  // Still the single mail from the first cash-out.
  EXPECT_EQ(MailsTo("payouts@example.com"), 1);
  // Another address on the same platform is confirmed anew.
  server.AdvanceClock(kRewardPeriodMs);
  server.PlayGames(player.session, kGames);
  // Replacing a confirmed address asks for "cashoutEmailConfirmation", while a player's first
  // address gets "cashoutEmailVerification".
  EXPECT_EQ(Redeem(player, TippetRequest("other@example.com"))["action"], "cashoutEmailConfirmation");
  ExpectBalanced(player, 2);
}

TEST(CashoutWaiting, TheWaitingTimeRunsFromTheRequestThroughProcessing) {
  // Waiting 60 and processing 30 minutes are set far apart, so that a wait counted from the end of
  // processing, at minute 90, would show.
  CashoutHarness t({{"economy", {{"cashoutWaitMinutes", 60}}}, {"cashout", {{"processingMinutes", 30}}}});
  const auto player = t.ReadyPlayer("ben");
  t.CashOutToTippet(player, player.email);
  EXPECT_EQ(t.Config(player)["nextCashoutAvailableAt"], kStartMs + 60 * CashoutHarness::kMinuteMs);

  t.server.AdvanceClock(kRewardPeriodMs);
  t.server.PlayGames(player.session, CashoutHarness::kGames);
  // Minute 10: the points are there again, but the first cash-out is still being processed.
  EXPECT_EQ(t.Redeem(player, CashoutHarness::TippetRequest("second@example.com"))["action"], "tooSoon");
  t.server.AdvanceClock(25 * CashoutHarness::kMinuteMs);
  // Minute 35: processing ended at 30, and the waiting goes on regardless.
  const Json processed = t.Config(player);
  EXPECT_EQ(processed["lastCashout"]["status"], "COMPLETE");
  EXPECT_EQ(processed["unavailableCashoutCode"], "TOO_SOON");
  t.server.AdvanceClock(25 * CashoutHarness::kMinuteMs);
  // Minute 60 exactly, the first moment at which the next cash-out is allowed.
  EXPECT_EQ(t.Config(player)["unavailableCashoutCode"], "NONE");
  // The address was confirmed by the first cash-out, so the second needs no code.
  EXPECT_EQ(t.Redeem(player, CashoutHarness::TippetRequest(player.email))["action"], "cashoutCreated");
  t.ExpectBalanced(player, 2);
}

// Takes one player through three codes: the first is lost to wrong tries, the second to time, and
// the third pays.
TEST_F(CashingOut, TheCodeWorksOnceForItsTimeAndTries) {
  const Player player = ReadyPlayer("dee");
  const QString address = player.email;
  const auto wrong = [](const QString& code) { return code == "000000" ? QString("000001") : QString("000000"); };

  // A second tap waits for the same code, and a code for another cash-out leaves the tries alone.
  Redeem(player, TippetRequest(address));
  const QString first = LatestCode(address);
  EXPECT_EQ(Redeem(player, TippetRequest(address))["action"], "cashoutEmailVerification");
  EXPECT_EQ(MailsTo(address), 1);
  // Right digits for the wrong platform: nothing is waiting there. It costs no try, as two retries
  // still follow before the third wrong code ends the request.
  EXPECT_EQ(Verify(player, first, "LIGHTNING", "SATS")["action"], "unavailable");
  EXPECT_EQ(Verify(player, wrong(first))["action"], "codeWrongRetry");
  EXPECT_EQ(Verify(player, wrong(first))["action"], "codeWrongRetry");
  EXPECT_EQ(Verify(player, wrong(first))["action"], "retriesExhausted");
  EXPECT_EQ(Verify(player, first)["action"], "unavailable") << "the request ended with the last try";

  // A code that ran out of time is replaced by a fresh one.
  Redeem(player, TippetRequest(address));
  const QString second = LatestCode(address);
  server.AdvanceClock(11 * kMinuteMs);
  const Json expired = Verify(player, second);
  // An expired code gets the same answer as a new request, so the app can simply ask for the code
  // that was just mailed.
  EXPECT_EQ(expired["action"], "cashoutEmailVerification");
  EXPECT_EQ(expired["verifyEmail"], address.toStdString());
  const QString third = LatestCode(address);
  ASSERT_NE(third, second);

  // The right code makes the cash-out once; its repeat, after a lost answer, tells of the same one.
  EXPECT_EQ(Verify(player, third)["action"], "cashoutCreated");
  // The repeat is recognized and answered like the original instead of being refused as used or
  // too soon.
  EXPECT_EQ(Verify(player, third)["action"], "cashoutCreated");
  EXPECT_EQ(Redeem(player, TippetRequest(address))["action"], "cashoutCreated");
  // Four answers spoke of a created cash-out or its request's repeat, but the ledger may hold just
  // one.
  ExpectBalanced(player, 1);
}

TEST_F(CashingOut, ACodeConfirmsOnlyWhatIsStillTrue) {
  const Player player = ReadyPlayer("eve");
  Redeem(player, TippetRequest(player.email));
  const QString code = LatestCode(player.email);
  // Meanwhile the points left with a Lightning cash-out.
  EXPECT_EQ(Redeem(player, LightningRequest())["action"], "cashoutCreated");
  // The code is right and in time, but the balance is checked again on confirmation, and the
  // Lightning cash-out has emptied it.
  EXPECT_EQ(Verify(player, code)["action"], "belowMinimumPoints");
  ExpectBalanced(player, 1);
}

// Lets three accounts try one payout address in turn, then tries the address of a deleted account.
TEST(CashoutAddresses, AnAddressServesFewAccountsAndMovesOnlyAfterAWeek) {
  CashoutHarness t;
  const QString shared = "shared@example.com";
  const auto a = t.ReadyPlayer("a");
  const auto b = t.ReadyPlayer("b");
  const auto c = t.ReadyPlayer("c");
  EXPECT_EQ(t.CashOutToTippet(a, shared)["action"], "cashoutCreated");
  EXPECT_EQ(t.Redeem(b, CashoutHarness::TippetRequest(shared))["action"], "emailTooSoon");
  // The extra minute puts the clock safely past the full week.
  t.server.AdvanceClock(7 * CashoutHarness::kDayMs + CashoutHarness::kMinuteMs);
  EXPECT_EQ(t.CashOutToTippet(b, shared)["action"], "cashoutCreated");
  t.server.AdvanceClock(7 * CashoutHarness::kDayMs + CashoutHarness::kMinuteMs);
  const Json third = t.Redeem(c, CashoutHarness::TippetRequest(shared));
  // Another week has gone by, so time is no longer the reason: two accounts have used the address,
  // and a third is refused for good.
  EXPECT_EQ(third["action"], "emailAlreadyUsed");
  EXPECT_EQ(third["verifyEmail"], shared.toStdString());

  // A closed account's address stays closed.
  const auto d = t.ReadyPlayer("d");
  EXPECT_EQ(t.CashOutToTippet(d, "gone@example.com")["action"], "cashoutCreated");
  EXPECT_EQ(t.Result("deleteAccount", Json::object(), d)["action"], "zorvoEmailVerification");
  EXPECT_EQ(t.Result("handleDeleteVerification", {{"code", t.LatestCode(d.email)}}, d)["action"], "accountDeleted");
  EXPECT_EQ(t.Redeem(c, CashoutHarness::TippetRequest("gone@example.com"))["action"], "emailAccountClosed");
  EXPECT_EQ(t.Redeem(c, CashoutHarness::TippetRequest(shared))["action"], "emailAlreadyUsed");
}

// Sends the same call several times at once, first with a code and then as a direct Lightning
// request, and expects equal answers and one payment each.
TEST_F(CashingOut, RepeatsAndRacesPayOnceAndSurviveARestart) {
  const Player player = ReadyPlayer("fay");
  Redeem(player, TippetRequest(player.email));
  const QString code = LatestCode(player.email);
  // The request waits on the server across a restart.
  server.Stop();
  server.Start();
  std::vector<std::string> actions;
  for (const auto& reply :
       server.CallTogether("handleVerificationCode_V2",
                           {{"code", code}, {"transferVia", "TIPPET"}, {"currency", "QRV"}}, player.session, 4)) {
    actions.push_back(reply.Result().value("action", ""));
  }
  // The calls that lose the race must learn of the cash-out too, not get an error.
  EXPECT_THAT(actions, Each(Eq("cashoutCreated")));
  ExpectBalanced(player, 1);

  const Player racer = ReadyPlayer("gus");
  std::vector<std::string> raced;
  for (const auto& reply : server.CallTogether("zorvosdk-redeemZorvoPoints", LightningRequest(), racer.session, 5)) {
    raced.push_back(reply.Result().value("lnurl", ""));
  }
  // Equal links mean that each call was told of the same cash-out; five different ones could pay
  // five times.
  EXPECT_THAT(raced, Each(Eq(raced.front())));
  EXPECT_THAT(raced.front(), StartsWith("LNURL1"));
  ExpectBalanced(racer, 1);
  EXPECT_EQ(Balance(racer), 0);
}

TEST(CashoutFeedback, StoresOneToFiveStarsWithTheirWords) {
  CashoutHarness t;
  const auto player = t.ReadyPlayer("hal", 0);
  // Just outside the range on both sides, a number as text, a fraction and, for the null value, a
  // request without stars.
  for (const Json& stars : {Json(0), Json(6), Json("5"), Json(3.5), Json()}) {
    Json request = {{"text", "fine"}};
    if (!stars.is_null()) request["stars"] = stars;
    EXPECT_EQ(t.server.Call("recordFeedback", request, &player.session).ErrorStatus(), "INVALID_ARGUMENT")
        << stars.dump();
  }
  // The words may be empty; the stars may not be missing.
  EXPECT_EQ(t.server.Call("recordFeedback", {{"stars", 1}, {"text", ""}}, &player.session).status, 200);
  EXPECT_EQ(t.server.Call("recordFeedback", {{"stars", 5}, {"text", "Quick <b>and</b> easy"}}, &player.session).status,
            200);
  SqliteDatabase database(t.server.Folder() + "/server.sqlite3");
  const auto rows = database.Query("SELECT stars, text FROM feedback WHERE uid = ? ORDER BY id", {player.session.uid});
  // Guards the row access below and shows that the five refused requests stored nothing.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].Integer(0), 5);
  // The markup is stored as typed, neither stripped nor escaped.
  EXPECT_EQ(rows[1].Text(1), "Quick <b>and</b> easy");
}

// Turns a current database back into an older one by hand, then checks that the server's start
// rebuilds the ledger so that it agrees with the balances already there.
TEST(CashoutLedger, ADatabaseFromBeforeTheLedgerOpensItWithEachBalance) {
  CashoutHarness t;
  const auto player = t.ReadyPlayer("ivy");
  const auto guest = t.server.NewGuest();
  t.server.PlayGames(guest, 2);
  // The server must let go of the file before its tables are dropped. The inner block then closes
  // the test's own connection before the server starts again.
  t.server.Stop();
  {
    SqliteDatabase database(t.server.Folder() + "/server.sqlite3");
    // Lowering `user_version` makes the start treat the file as an older schema and create the
    // dropped tables again.
    database.ExecuteScript(
        "DROP TABLE ledger; DROP TABLE cashouts; DROP TABLE cashout_requests; DROP TABLE feedback; "
        "PRAGMA user_version = 4;");
  }
  t.server.Start();
  t.ExpectBalanced(player, 0);
  // Opening the ledger must record the balance, not add to it.
  EXPECT_EQ(t.Balance(player), CashoutHarness::kPoints);
  // A new reward period, so that the two accounts' games do not add up to more than one allows.
  t.server.AdvanceClock(kRewardPeriodMs);
  // The guest's points move with a ledger row on each side.
  ASSERT_EQ(
      t.server
          .Call("zorvosdk-linkLimitedAccount",
                {{"uid", player.session.uid}, {"luid", guest.uid}, {"zorvodeviceguid", "device-1"}}, &player.session)
          .Result()["responseCode"],
      "SUCCESS");
  t.ExpectBalanced(player, 0);
  // The guest's two games are worth 200 points, which linking moves to the player.
  EXPECT_EQ(t.Balance(player), CashoutHarness::kPoints + 200);
  EXPECT_EQ(t.CashOutToTippet(player, player.email)["action"], "cashoutCreated");
  t.ExpectBalanced(player, 1);
  // The guest's side must balance after giving its points away. The address is left empty because
  // a guest has none.
  t.ExpectBalanced({"", guest}, 0);
}

}  // namespace
