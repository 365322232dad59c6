/*
 * Runs a local server whose clock the tests move and whose mailbox they read, and checks the
 * six-digit codes that confirm deleting an account or changing its e-mail, along with the records
 * both leave behind. The fixture turns a cloud function call into its action string and keeps the
 * whole answer in `last`, so its other fields must be read before the next such call. Codes are
 * taken from the newest mail to an address. Where stored rows matter, a test opens the server's
 * SQLite file itself.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QUrlQuery>

#include <map>
#include <set>

#include "local/server/ServerHarness.h"
#include "local/server/SqliteDatabase.h"

using namespace testing;

namespace {

constexpr qint64 kMinuteMs = 60'000;

// An account as a test holds it. `email` stays the address from sign-up even after a test changes
// it on the server, and Exists signs in with exactly that one.
struct Player {
  QString email;
  ServerHarness::Session session;
};

class AccountCodes : public Test {
 public:
  // The default argument lets TEST_F construct the fixture, which passes no settings.
  explicit AccountCodes(const Json& settings = {}) : server({}, settings) {}

  Player NewPlayer(const QString& name) {
    const QString email = name + "@example.com";
    return {email, server.NewStandard(email)};
  }

  // Expects HTTP 200, because a refusal such as "codeWrongRetry" also arrives as a normal answer
  // with an action. An answer without an action gives an empty string, so the caller's comparison
  // fails instead of throwing.
  QString Action(const QString& function, const Json& data, const Player& player) {
    const auto reply = server.Call(function, data, &player.session);
    EXPECT_EQ(reply.status, 200) << reply.body.dump();
    last = reply.body.value("result", Json::object());
    return last.value("action", QString());
  }

  QString Delete(const Player& player) { return Action("deleteAccount", Json::object(), player); }
  QString ConfirmDeletion(const Player& player, const QString& code) {
    return Action("handleDeleteVerification", {{"code", code}}, player);
  }
  // Both steps use the same function: without a code the call starts a change, with one it answers
  // the step that is waiting. An empty code is left out of the request, so a failed LatestCode
  // would start the change again.
  QString ChangeEmail(const Player& player, const QString& newEmail, const QString& code = {}) {
    Json data = {{"newEmail", newEmail}};
    if (!code.isEmpty()) data["code"] = code;
    return Action("zorvosdk-changeZorvoEmail", data, player);
  }

  /// As the simulated phone reads them.
  Json Mails() { return server.ReadMailbox().body.value("mails", Json::array()); }

  /// The code of the newest mail to the address.
  QString LatestCode(const QString& to) {
    // The mails are held in a local because the iterators below point into it. The newest is at
    // the end, so the search runs backwards.
    const Json mails = Mails();
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
      // The newest mail to the address decides even if it carries no code, as a reset mail does
      // not; the result is then empty.
      if ((*mail)["to"] == to.toStdString()) return mail->value("code", QString());
    }
    ADD_FAILURE() << "no mail to " << to.toStdString();
    return {};
  }

  /// A new ID token, once the old one has run out.
  void Refresh(Player& player) {
    // Replaces the ID token alone; the refresh token and uid of the session stay as they were.
    // Needed once a test has moved the clock past the token's life.
    player.session.idToken = server.Post("/auth/refresh", Json{{"refreshToken", player.session.refreshToken}})
                                 .body.value("idToken", QString());
  }

  // Six digits that are sure to differ from the code: "000000" unless that is the code itself,
  // then "000001".
  static QString Wrong(const QString& code) { return code == "000000" ? "000001" : "000000"; }

  // Tells by signing in with the password shared by the harness's accounts, so it is also false
  // for an account that has moved to another address.
  bool Exists(const Player& player) {
    return server
               .Post("/auth/signInWithPassword", Json{{"email", player.email}, {"password", ServerHarness::kPassword}})
               .status == 200;
  }

  ServerHarness server;
  // The result of the latest Action call, overwritten by each one.
  Json last;
};

// Each case gets a fresh player with a deletion code already mailed, answers it in its own way and
// lists the actions it got. All cases share one server and its clock, so a case that moves the
// clock moves it for those after it.
TEST_F(AccountCodes, ConfirmOneStepOfOneAccountOnceWithinTheirTimeAndTries) {
  struct Case {
    const char* what;
    /// The answers to the codes that it sends.
    std::function<QStringList(AccountCodes&, const Player&)> run;
    QStringList actions;
    bool isDeleted;
  };
  const Case cases[] = {
      {"the right code",
       [](AccountCodes& t, const Player& p) { return QStringList{t.ConfirmDeletion(p, t.LatestCode(p.email))}; },
       {"accountDeleted"},
       true},
      {"a wrong code, then the right one",
       [](AccountCodes& t, const Player& p) {
         const QString code = t.LatestCode(p.email);
         return QStringList{t.ConfirmDeletion(p, Wrong(code)), t.ConfirmDeletion(p, code)};
       },
       {"codeWrongRetry", "accountDeleted"},
       true},
      {"an expired code, which brings a new one",
       [](AccountCodes& t, const Player& p) {
         const QString old = t.LatestCode(p.email);
         // One minute beyond the ten that the mail promises.
         t.server.AdvanceClock(11 * kMinuteMs);
         const QString expired = t.ConfirmDeletion(p, old);
         const QString fresh = t.LatestCode(p.email);
         // A repeated code puts "same code" in the list, which matches no expected action, so the
         // case fails with a readable reason.
         return QStringList{expired, fresh == old ? "same code" : t.ConfirmDeletion(p, fresh)};
       },
       {"codeWrongRetry", "accountDeleted"},
       true},
      {"a code replaced by a newer one",
       [](AccountCodes& t, const Player& p) {
         const QString old = t.LatestCode(p.email);
         // The second request mails a new code and thereby ends the old one, though its ten
         // minutes are not over.
         t.Delete(p);
         return QStringList{old == t.LatestCode(p.email) ? "same code" : t.ConfirmDeletion(p, old)};
       },
       {"codeWrongRetry"},
       false},
      {"too many tries",
       [](AccountCodes& t, const Player& p) {
         const QString code = t.LatestCode(p.email);
         QStringList answers;
         // Three wrong answers use up the tries: two get "codeWrongRetry", the third
         // "retriesExhausted". After that even the right code is "unavailable", since no request
         // is left for it to confirm.
         for (int attempt = 0; attempt < 3; ++attempt) answers << t.ConfirmDeletion(p, Wrong(code));
         return answers << t.ConfirmDeletion(p, code);
       },
       {"codeWrongRetry", "codeWrongRetry", "retriesExhausted", "unavailable"},
       false},
      {"another player's code",
       [](AccountCodes& t, const Player& p) {
         const Player other = t.NewPlayer("other." + p.email.section('@', 0, 0));
         t.Delete(other);
         return QStringList{t.ConfirmDeletion(p, t.LatestCode(other.email))};
       },
       {"codeWrongRetry"},
       false},
      {"the code of an e-mail change",
       [](AccountCodes& t, const Player& p) {
         // Leaves two codes waiting for one account, each for its own purpose; the one for the
         // address change must not delete the account.
         t.ChangeEmail(p, "moved." + p.email);
         return QStringList{t.ConfirmDeletion(p, t.LatestCode("moved." + p.email))};
       },
       {"codeWrongRetry"},
       false},
  };
  int number = 0;
  for (const Case& attempt : cases) {
    // The counter gives every case its own address, so neither the tries nor the deletion of one
    // case reaches the next.
    const Player player = NewPlayer(QString("player%1").arg(++number));
    ASSERT_EQ(Delete(player), "zorvoEmailVerification") << attempt.what;
    // Has to come before the case runs, as its calls overwrite `last`.
    EXPECT_EQ(last.value("verifyEmail", QString()), player.email);
    EXPECT_EQ(attempt.run(*this, player), attempt.actions) << attempt.what;
    // The answers alone would not show that the account is really gone, or that a refused code
    // left it in place.
    EXPECT_EQ(Exists(player), !attempt.isDeleted) << attempt.what;
  }
  // The first mail of the whole test is the one from the first case's Delete.
  EXPECT_THAT(server.ReadMailbox({{"after", 0}, {"since", 0}}).body["mails"][0]["subject"],
              Eq("Your code to delete your Zorvo account"));
}

// Follows one player through the sending limit of six codes in an hour, then looks at how the last
// code is stored.
TEST_F(AccountCodes, AreSentOnlySoOftenAnHourAndKeptOnlyAsKeyedHashes) {
  Player player = NewPlayer("ann");
  // Sends at minutes 0, 1, 2, 3, 4 and 5, and leaves the clock at minute 6.
  for (int sent = 0; sent < 6; ++sent) {
    ASSERT_EQ(Delete(player), "zorvoEmailVerification");
    server.AdvanceClock(kMinuteMs);
  }
  EXPECT_EQ(Delete(player), "retriesExhausted");
  // Deletion and address change draw on the same allowance, so six deletion codes also block the
  // mail for a change.
  EXPECT_EQ(ChangeEmail(player, "ann.new@example.com"), "retriesExhausted");
  server.AdvanceClock(50 * kMinuteMs);
  // At minute 56 all six mails are still less than an hour old.
  EXPECT_EQ(Delete(player), "retriesExhausted");
  server.AdvanceClock(9 * kMinuteMs);
  // The clock is now at minute 65: the mails have left the hour, and the ID token from minute 0
  // has run out as well. Without a new one the next call would be refused for the sign-in instead
  // of answering about the limit.
  Refresh(player);
  EXPECT_EQ(Delete(player), "zorvoEmailVerification");

  const QString code = LatestCode(player.email);
  ASSERT_THAT(code.toStdString(), MatchesRegex("[0-9]{6}"));
  SqliteDatabase database(QDir(server.Folder()).filePath("server.sqlite3"));
  const auto stored =
      database.QueryOne("SELECT code_hash, salt FROM one_time_codes WHERE uid = ?", {player.session.uid});
  // FAIL leaves the test, which keeps the lines below from reading an empty result.
  if (!stored) FAIL() << "the code is stored";
  EXPECT_THAT(stored->Text(0).toStdString(), Not(HasSubstr(code.toStdString())));
  // 64 characters are what 32 bytes take in hexadecimal.
  EXPECT_THAT(stored->Text(0).size(), 64);
}

TEST_F(AccountCodes, AnEmailChangeConfirmsTheNewAddressThenTheCurrentOneAndHandsOverATokenForIt) {
  const Player ann = NewPlayer("ann");
  // A reset link sent to the old address before the change.
  ASSERT_EQ(server.Post("/auth/sendPasswordReset", Json{{"email", "ann@example.com"}}).status, 200);
  // The newest mail is the reset mail just asked for; the link is kept to be opened after the
  // change.
  const QUrl resetLink(Mails().back().value("link", QString()));
  ASSERT_FALSE(resetLink.isEmpty());
  ASSERT_EQ(ChangeEmail(ann, " Ann.New@Example.com "), "zorvoEmailChangeConfirmation");
  EXPECT_EQ(last.value("verifyEmail", QString()), "ann.new@example.com");
  const QString newCode = LatestCode("ann.new@example.com");
  EXPECT_EQ(ChangeEmail(ann, "ann.new@example.com", Wrong(newCode)), "codeWrongRetry");
  // The waiting change is bound to its address. The refusal leaves it untouched, as the right pair
  // still works on the next line.
  EXPECT_EQ(ChangeEmail(ann, "other@example.com", newCode), "unavailable") << "a code for another address";
  // Proving the new address sends the second code, this time to the current address, so that its
  // owner has to agree too.
  ASSERT_EQ(ChangeEmail(ann, "ann.new@example.com", newCode), "zorvoEmailChangeVerification");
  EXPECT_EQ(last.value("verifyEmail", QString()), "ann@example.com");
  EXPECT_THAT(Mails().back().value("text", QString()).toStdString(), HasSubstr("to ann.new@example.com"));

  // The first step's code is now compared with the second step's and counts as a wrong try, not as
  // an end to the change.
  EXPECT_EQ(ChangeEmail(ann, "ann.new@example.com", newCode), "codeWrongRetry") << "a used code";
  const QString currentCode = LatestCode("ann@example.com");
  ASSERT_EQ(ChangeEmail(ann, "ann.new@example.com", currentCode), "emailChangeConfirmed");
  // `last` still holds the confirming answer with its token; another ChangeEmail before this line
  // would replace it. The token signs in the same uid under the new address.
  const auto signedIn = server.Post("/auth/signInWithCustomToken", Json{{"token", last["authToken"]}});
  EXPECT_EQ(signedIn.body["user"]["uid"], ann.session.uid.toStdString());
  EXPECT_EQ(signedIn.body["user"]["email"], "ann.new@example.com");
  EXPECT_EQ(ChangeEmail(ann, "ann.new@example.com", currentCode), "unavailable") << "the change is over";
  // Only path and query are passed, since the harness addresses its own server. Full encoding
  // keeps escaped characters in the link as they were mailed.
  EXPECT_THAT(server.Get(resetLink.path() + "?" + resetLink.query(QUrl::FullyEncoded)).text.toStdString(),
              HasSubstr("Link expired"))
      << "the old address's reset link outlived the change";

  // The password outlives the change, while the old address is no longer known to the sign-in.
  EXPECT_EQ(server
                .Post("/auth/signInWithPassword",
                      Json{{"email", "ann.new@example.com"}, {"password", ServerHarness::kPassword}})
                .status,
            200);
  EXPECT_EQ(
      server
          .Post("/auth/signInWithPassword", Json{{"email", "ann@example.com"}, {"password", ServerHarness::kPassword}})
          .ErrorStatus(),
      "USER_NOT_FOUND");
}

// Brings about all five kinds of mail with an address containing "%1", "%3" and "{1}". Text filled
// in by repeated replacement would take these for its own marks and garble the address.
TEST_F(AccountCodes, MailsStateTheAddressAsItIsAndHowLongTheyWork) {
  // An address may hold what looks like a placeholder of a text template.
  const QString odd = "a%1b%3c{1}@example.com";
  const Player ann = NewPlayer("ann");
  ASSERT_EQ(ChangeEmail(ann, odd), "zorvoEmailChangeConfirmation");
  ASSERT_EQ(ChangeEmail(ann, odd, LatestCode(odd)), "zorvoEmailChangeVerification");
  const Player cy = NewPlayer("cy");
  // Points and a country come first, or the cash-out would be refused before any mail is sent.
  server.PlayGames(cy.session, 5);
  server.Call("zorvosdk-submitCountry", {{"countryCode", "DE"}}, &cy.session);
  ASSERT_EQ(Action("zorvosdk-redeemZorvoPoints", {{"email", odd}, {"currency", "QRV"}, {"transferVia", "TIPPET"}}, cy),
            "cashoutEmailVerification");
  const Player del = NewPlayer("del");
  ASSERT_EQ(Delete(del), "zorvoEmailVerification");
  // A reset needs an existing account, and the change to the odd address was never finished; the
  // suffix gives this account an address of its own. Its mail must stay the last one, as the end
  // of the test reads the link from it.
  server.NewStandard(odd + ".net");
  ASSERT_EQ(server.Post("/auth/sendPasswordReset", Json{{"email", odd + ".net"}}).status, 200);

  struct Expected {
    std::string sentence;
    std::string lifetime;
  };
  const std::string address = odd.toStdString();
  const std::map<std::string, Expected> bySubject = {
      {"Confirm your new Zorvo e-mail", {"to make " + address + " the e-mail", "for 10 minutes."}},
      {"Confirm the change of your Zorvo e-mail", {"from this address to " + address + ".", "for 10 minutes."}},
      {"Confirm your Zorvo cash-out", {"send your cash-out to " + address + ".", "for 10 minutes."}},
      {"Your code to delete your Zorvo account", {"everything in it", "for 10 minutes."}},
      {"Reset your Zorvo password", {"the Zorvo account for " + address + ".net.", "for 60 minutes."}}};
  // Collects the subjects that came, so that a kind of mail that was never sent fails the test
  // instead of going unchecked.
  std::set<std::string> seen;
  for (const Json& mail : Mails()) {
    const std::string subject = mail.value("subject", "");
    const std::string text = mail.value("text", "");
    const auto expected = bySubject.find(subject);
    ASSERT_NE(expected, bySubject.end()) << subject;
    seen.insert(subject);
    EXPECT_THAT(text, HasSubstr(expected->second.sentence)) << subject;
    EXPECT_THAT(text, HasSubstr("It works once, " + expected->second.lifetime)) << subject;
    EXPECT_THAT(text, HasSubstr("ignore this mail")) << subject;
  }
  EXPECT_EQ(seen.size(), bySubject.size());

  // The reset mail's page names the address as it is too.
  const QUrl reset(Mails().back().value("link", QString()));
  EXPECT_THAT(server.Get(reset.path() + "?" + reset.query(QUrl::FullyEncoded)).text.toStdString(),
              HasSubstr("For the Zorvo account of " + address + ".net."));
}

TEST_F(AccountCodes, AnEmailChangeRefusesWhatCannotBeAnAccountsNewAddress) {
  const Player ann = NewPlayer("ann");
  NewPlayer("ben");
  const Json google = {{"providerId", "google.com"}, {"secret", "g-1"}, {"email", "gia@example.com"}};
  // Creates an account whose address is known only through its Google sign-in; such an address
  // counts as taken too.
  server.Post("/auth/signInWithCredential", Json{{"credential", google}});
  const auto guest = server.NewGuest();

  struct Case {
    QString newEmail;
    const char* action;
  };
  // The account's own address in capitals is "invalidEmail" rather than taken, because it would
  // change nothing.
  for (const Case& attempt :
       {Case{"not an address", "invalidEmail"}, Case{"", "invalidEmail"}, Case{"ANN@example.com", "invalidEmail"},
        Case{"ben@example.com", "emailAlreadyTaken"}, Case{"gia@example.com", "emailAlreadyTaken"}}) {
    EXPECT_EQ(ChangeEmail(ann, attempt.newEmail), attempt.action) << attempt.newEmail.toStdString();
  }
  EXPECT_EQ(ChangeEmail(ann, "ann.new@example.com", "123456"), "unavailable") << "a code without a change";
  EXPECT_EQ(server.Call("zorvosdk-changeZorvoEmail", {{"newEmail", "g@example.com"}}, &guest).Result()["action"],
            "unavailable");

  // Somebody takes the address while the change waits for its codes.
  ASSERT_EQ(ChangeEmail(ann, "ann.new@example.com"), "zorvoEmailChangeConfirmation");
  const QString code = LatestCode("ann.new@example.com");
  NewPlayer("ann.new");
  // The new owner's sign-up does not stop this step; whether the address is free is checked again
  // when the last code arrives.
  ASSERT_EQ(ChangeEmail(ann, "ann.new@example.com", code), "zorvoEmailChangeVerification");
  EXPECT_EQ(ChangeEmail(ann, "ann.new@example.com", LatestCode(ann.email)), "emailAlreadyTaken");
  // Signing in with the old address shows that the refused change altered nothing.
  EXPECT_TRUE(Exists(ann));
}

// Fills as many tables as it can for one account, deletes the account, then looks for leftover
// rows and for credentials that still work.
TEST_F(AccountCodes, DeletingAnAccountRemovesItsProvidersSessionsPointsAndGuestsInOneGo) {
  const Player ann = NewPlayer("ann");
  const Json google = {{"providerId", "google.com"}, {"secret", "g-ann"}, {"email", "ann@gmail.example"}};
  ASSERT_EQ(server.Post("/auth/link", Json{{"credential", google}}, ann.session.idToken).status, 200);
  const auto guest = server.NewGuest("phone-1");
  server.PlayGames(guest, 2);
  ASSERT_EQ(server
                .Call("zorvosdk-linkLimitedAccount",
                      {{"uid", ann.session.uid}, {"luid", guest.uid}, {"zorvodeviceguid", "phone-1"}}, &ann.session)
                .Result()["responseCode"],
            "SUCCESS");
  server.Call("termsAgreement", {{"termsAgreedAt", 1}, {"termsAgreedVersion", "1.0.3"}}, &ann.session);
  server.Call("zorvosdk-submitCountry", {{"countryCode", "FR"}}, &ann.session);
  // What an account does beside its games: a follow, a promo code, its referral code and a friend it referred.
  server.Call("userFollowed", {{"followNetwork", "instagram"}}, &ann.session);
  ASSERT_EQ(server.Call("zorvosdk-resolveBuid", {{"buid", "WELCOME100"}}, &ann.session).Result()["code"], "SUCCESS");
  const std::string referralUrl = server.Call("zorvosdk-createReferral", Json::object(), &ann.session).Result()["url"];
  // The referral code travels as a query parameter of the link, and Bob redeems it just like a
  // promo code.
  const QString referralCode = QUrlQuery(QUrl(QString::fromStdString(referralUrl))).queryItemValue("zorvo_code");
  const Player bob = NewPlayer("bob");
  ASSERT_EQ(server.Call("zorvosdk-resolveBuid", {{"buid", referralCode}}, &bob.session).Result()["code"], "SUCCESS");

  ASSERT_EQ(Delete(ann), "zorvoEmailVerification");
  ASSERT_EQ(ConfirmDeletion(ann, LatestCode(ann.email)), "accountDeleted");
  EXPECT_EQ(last.value("verifyEmail", QString()), ann.email);

  SqliteDatabase database(QDir(server.Folder()).filePath("server.sqlite3"));
  for (const char* table :
       {"accounts", "provider_links", "refresh_tokens", "players", "terms", "one_time_codes", "codes_sent",
        "email_changes", "password_resets", "follows", "code_redemptions", "referral_codes"}) {
    // The table name cannot be bound as a parameter and is joined to the text; the uid is bound.
    EXPECT_EQ(database.QueryNumber(("SELECT COUNT(*) FROM " + std::string(table) + " WHERE uid = ?").c_str(),
                                   {ann.session.uid}),
              0)
        << table;
  }
  // Counted without a uid: the one referral ties Ann to Bob and has to go although Bob's account
  // stays.
  EXPECT_EQ(database.QueryNumber("SELECT COUNT(*) FROM referrals"), 0);
  EXPECT_TRUE(Exists(bob)) << "the friend keeps the account";
  EXPECT_EQ(database.QueryNumber("SELECT COUNT(*) FROM guest_links"), 0);
  EXPECT_EQ(server.Post("/auth/refresh", Json{{"refreshToken", ann.session.refreshToken}}).ErrorStatus(),
            "INVALID_REFRESH_TOKEN");
  // The same Google credential opened Ann's account while it was linked; now it must create
  // another one.
  const auto google2 =
      ServerHarness::SessionOf(server.Post("/auth/signInWithCredential", Json{{"credential", google}}));
  EXPECT_NE(google2.uid, ann.session.uid) << "the provider's account is free for a new account";

  // A guest goes at once, and its device gets a new one.
  const auto other = server.NewGuest("phone-2");
  // A guest has no address to send a code to, so the first call already deletes it and
  // `verifyEmail` is empty.
  EXPECT_EQ(server.Call("deleteAccount", Json::object(), &other).Result(),
            Json({{"action", "accountDeleted"}, {"verifyEmail", ""}}));
  EXPECT_EQ(server.Post("/auth/refresh", Json{{"refreshToken", other.refreshToken}}).ErrorStatus(),
            "INVALID_REFRESH_TOKEN");
  EXPECT_NE(server.NewGuest("phone-2").uid, other.uid);
}

TEST_F(AccountCodes, CountriesComeFromTheServersListAndTheLastChoiceIsKept) {
  const Player ann = NewPlayer("ann");
  const Json first = server.Call("zorvosdk-getCountries", Json::object(), &ann.session).Result();
  EXPECT_EQ(first["countryDictionary"]["FR"], "France");
  // Before the first choice the field is missing altogether, not empty.
  EXPECT_FALSE(first.contains("lastCountryCode"));

  EXPECT_EQ(server.Call("zorvosdk-submitCountry", {{"countryCode", "XX"}}, &ann.session).ErrorStatus(),
            "INVALID_ARGUMENT");
  EXPECT_EQ(server.Call("zorvosdk-submitCountry", {{"countryCode", "FR"}}).status, 401);
  EXPECT_EQ(server.Call("zorvosdk-submitCountry", {{"countryCode", "FR"}}, &ann.session).status, 200);
  // Also shows that the refused calls above left no country behind in place of this one.
  EXPECT_EQ(server.Call("zorvosdk-getCountries", Json::object(), &ann.session).Result()["lastCountryCode"], "FR");
}

}  // namespace
