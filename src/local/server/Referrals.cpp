/*
 * Creates an account's referral code on demand and redeems the codes that players type. Resolve
 * normalises the text, tries the codes of the settings first and the players' own codes second,
 * and hands over to the matching redeem method. Both redeem methods go through their refusals
 * before they write, then insert the row that blocks a repeat, then grant points through
 * PointGrants. Refusals of a typed code come back as an answer with a "code", whereas a guest who
 * asks for a referral code gets a FunctionFailure.
 */
#include "local/server/Referrals.h"

#include <sodium.h>

#include <QUrlQuery>

#include "local/server/PointGrants.h"
#include "local/server/ServerContext.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

namespace {

using Json = nlohmann::ordered_json;

/// No 0, O, 1 or I, which friends would mistake for each other when they type a code.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kCodeLength = 8;

// With 32 characters and 8 places there are 32^8, about 1.1 trillion, codes. Two can still
// coincide, so CreateReferral looks a candidate up before storing it.
QString NewCode() {
  QString code;
  while (code.size() < kCodeLength) {
    // randombytes_uniform gives an index below the alphabet's size without modulo bias, and the
    // index stays in range if the alphabet changes length.
    code += QChar(kCodeAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kCodeAlphabet.size()))]);
  }
  return code;
}

// Leaves "message" out altogether, rather than null, when there is none.
Json Answer(const char* code, const char* message = nullptr) {
  Json answer = {{"code", code}};
  if (message) answer["message"] = message;
  return answer;
}

}  // namespace

Json Referrals::CreateReferral(const Account& account) const {
  if (account.isGuest) throw FunctionFailure("FAILED_PRECONDITION", "guests have no referral code");
  auto row = _server.database.QueryOne("SELECT code FROM referral_codes WHERE uid = ?", {account.uid});
  QString code = row ? row->Text(0) : QString();
  // Runs only for an account without a stored code. A candidate that is already taken is dropped
  // and a new one drawn.
  while (code.isEmpty()) {
    const QString candidate = NewCode();
    if (_server.database.QueryOne("SELECT 1 FROM referral_codes WHERE code = ?", {candidate})) continue;
    _server.database.Execute("INSERT INTO referral_codes (uid, code, created_at) VALUES (?, ?, ?)",
                             {account.uid, candidate, _server.nowMs});
    code = candidate;
  }
  return {{"token", Utf8(code)}, {"url", Utf8(LinkOf(code))}};
}

QString Referrals::LinkOf(const QString& code) const {
  QUrl link(_server.settings.Text("referrals/linkBase"));
  QUrlQuery query;
  query.addQueryItem("zorvo_action", "redeemReferralCode");
  query.addQueryItem("zorvo_code", code);
  // setQuery replaces the whole query, so parameters written into the configured link base do not
  // survive.
  link.setQuery(query);
  return link.toString(QUrl::FullyEncoded);
}

Json Referrals::Resolve(const Account& account, const QString& buid) const {
  // Generated codes are upper case, as kCodeAlphabet is, so the typed text is brought to the same
  // form: " ab2cd3ef " becomes "AB2CD3EF". Keys under "redeemableCodes" must be upper case too, or
  // the lookup misses them.
  const QString code = buid.trimmed().toUpper();
  if (code.isEmpty()) return Answer("BUID_NOT_FOUND");
  const Json& codes = _server.settings.At("redeemableCodes");
  // A settings code hides a referral code of the same text.
  if (const auto entry = codes.find(Utf8(code)); entry != codes.end()) return RedeemSettingsCode(account, code, *entry);
  if (const auto owner = _server.database.QueryOne("SELECT uid FROM referral_codes WHERE code = ?", {code})) {
    return RedeemReferral(account, owner->Text(0));
  }
  return Answer("BUID_NOT_FOUND");
}

Json Referrals::RedeemSettingsCode(const Account& account, const QString& code, const Json& entry) const {
  const bool verifiesDiscord = entry.value("verifiesDiscord", false);
  // Verification ties a Discord member to a Zorvo account, which a guest is not.
  if (verifiesDiscord && account.isGuest) return Answer("ZORVO_EMAIL_NOT_FOUND");
  if (entry.value("expired", false)) return Answer("DEADLINE_EXCEEDED");
  if (_server.database.QueryOne("SELECT 1 FROM code_redemptions WHERE uid = ? AND code = ?", {account.uid, code})) {
    return Answer("ALREADY_ACTIVATED");
  }
  const std::int64_t uses =
      _server.database.QueryNumber("SELECT COUNT(*) FROM code_redemptions WHERE code = ?", {code});
  // An entry without "uses" counts as 0 uses and cannot be redeemed. With 100 uses, the redemption
  // that finds 99 rows is the last to pass.
  if (uses >= entry.value("uses", std::int64_t(0))) return Answer("ALREADY_ACTIVATED");

  _server.database.Execute("INSERT INTO code_redemptions (uid, code, at) VALUES (?, ?, ?)",
                           {account.uid, code, _server.nowMs});
  // An entry may grant no points at all; the row above still marks it as redeemed by this account.
  if (const auto points = entry.value("points", std::int64_t(0)); points > 0) {
    PointGrants::Grant(_server, account.uid, Ledger::Entry::Promo, points);
  }
  Json answer = verifiesDiscord ? Answer("DISCORD_VERIFICATION_SUCCESS", "Your Discord account is verified.")
                                : Answer("SUCCESS", "Your points are on their way.");
  if (const QString page = ActionOf(entry); !page.isEmpty()) answer["action"] = Utf8(page);
  return answer;
}

QString Referrals::ActionOf(const Json& entry) const {
  // A page of this server is named by its path, and reached where the request came.
  const QString page = QString::fromStdString(entry.value("action", std::string()));
  return page.startsWith('/') ? _server.baseUrl + page : page;
}

Json Referrals::RedeemReferral(const Account& account, const QString& referrerUid) const {
  if (referrerUid == account.uid) return Answer("SELF_REFER");
  // The lookup is by the referred account, so an account can be referred once, whichever friend's
  // code it enters, while a referrer may appear in many rows.
  if (_server.database.QueryOne("SELECT 1 FROM referrals WHERE referred_uid = ?", {account.uid})) {
    return Answer("ALREADY_REFERRED");
  }
  _server.database.Execute("INSERT INTO referrals (referred_uid, referrer_uid, at) VALUES (?, ?, ?)",
                           {account.uid, referrerUid, _server.nowMs});
  const ServerSettings& settings = _server.settings;
  // The two rewards are separate settings. A value of 0 skips the grant for that side, but the
  // referral stays recorded.
  if (const auto points = settings.Integer("referrals/referredPoints"); points > 0) {
    PointGrants::Grant(_server, account.uid, Ledger::Entry::Referral, points);
  }
  if (const auto points = settings.Integer("referrals/referrerPoints"); points > 0) {
    PointGrants::Grant(_server, referrerUid, Ledger::Entry::Referral, points);
  }
  return Answer("SUCCESS", "Welcome! You and your friend both earned points.");
}

std::vector<Referrals::Referred> Referrals::ReferredBy(const Account& account) const {
  std::vector<Referred> referred;
  // The join leaves out referred accounts that have no row in accounts. The rowid settles the
  // order of referrals stored in the same millisecond.
  for (const auto& row : _server.database.Query(
           "SELECT accounts.display_name, referrals.at FROM referrals JOIN accounts ON accounts.uid = "
           "referrals.referred_uid WHERE referrals.referrer_uid = ? ORDER BY referrals.at DESC, referrals.rowid DESC",
           {account.uid})) {
    referred.push_back({row.Text(0), row.Integer(1)});
  }
  return referred;
}
