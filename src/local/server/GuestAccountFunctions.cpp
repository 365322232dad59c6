// Guest accounts: made for a device, signed into with a custom token, and linked once to a standard account, which
// then receives their points.
#include <QRegularExpression>

#include "local/server/Messages.h"
#include "local/server/Rewards.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"
#include "local/server/TokenSigner.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

// The first factor is 64 bits wide, so the product is computed in 64 bits.
constexpr std::int64_t kMsPerDay = std::int64_t{24} * 60 * 60 * 1000;

Json Answer(const char* responseCode) {
  return {{"responseCode", responseCode}};
}

/// The form of the uids that this server gives its guests.
bool IsWellFormedGuestUid(const QString& luid) {
  // One letter, up to 63 more letters or digits, then "_L": "a1_L" passes, "1a_L" and "a1" do not.
  static const QRegularExpression kGuestUid("^[A-Za-z][A-Za-z0-9]{0,63}_L$");
  return kGuestUid.match(luid).hasMatch();
}

// Signs a device in to a guest account, with no caller needed. Expected failures are answers with
// a response code, not thrown. Without a luid the device gets its unlinked guest back, or a new
// one if it has none, so repeating the call does not pile up guests.
Json SignInToLimitedAccount(const FunctionCall& call) {
  const QString device = TextField(call, "zorvodeviceguid");
  const QString luid = TextField(call, "luid");
  if (device.isEmpty()) return Answer("FAILED");
  if (!luid.isEmpty() && !IsWellFormedGuestUid(luid)) return Answer("INVALID_LUID_FORMAT");

  Accounts accounts = call.server.AccountStore();
  std::optional<Account> guest;
  if (luid.isEmpty()) {
    guest = accounts.FindUnlinkedGuest(device);
    if (!guest) guest = accounts.CreateGuest(device, call.server.nowMs);
  } else {
    // A guest belongs to the device it was made for.
    guest = accounts.Find(luid);
    // An unknown uid, a standard account and another device's guest share one answer.
    if (!guest || !guest->isGuest || guest->deviceGuid != device) return Answer("FAILED");
  }

  Json answer = Answer("SUCCESS");
  answer["luid"] = Utf8(guest->uid);
  // The client gets a custom token, not an ID token.
  answer["token"] = Utf8(call.server.tokens.Mint(TokenSigner::Use::CustomSignIn, guest->uid, call.server.NowSeconds(),
                                                 call.server.settings.Integer("customTokenLifetimeSeconds")));
  return answer;
}

// Moves a guest's points to the caller's account once. The checks run before anything is written:
// who asks, which guest, an earlier link, the daily limit, then the games played. Only a link that
// passes them moves points and leaves its row in `guest_links`.
Json LinkLimitedAccount(const FunctionCall& call) {
  const Account& user = call.User();
  const QString uid = TextField(call, "uid");
  if (uid.isEmpty()) throw FunctionFailure("INVALID_ARGUMENT", "uid is required");
  if (uid != user.uid) throw FunctionFailure("PERMISSION_DENIED", "a guest can be linked only to the caller's account");
  if (user.isGuest) return Answer("FAILED");

  const QString luid = TextField(call, "luid").trimmed();
  const std::optional<Account> guest = luid.isEmpty() ? std::nullopt : call.server.AccountStore().Find(luid);
  // The luid alone is not enough: the request must also name the device that the guest was made
  // for.
  if (!guest || !guest->isGuest || guest->deviceGuid != TextField(call, "zorvodeviceguid")) return Answer("FAILED");

  SqliteDatabase& database = call.server.database;
  Json success = Answer("SUCCESS");
  success["uid"] = Utf8(user.uid);
  success["luid"] = Utf8(guest->uid);
  // A retry of a link that went through succeeds again without moving anything.
  if (const auto link = database.QueryOne("SELECT uid FROM guest_links WHERE luid = ?", {guest->uid})) {
    // The row settles the guest for good: the same account gets its success again, another one is
    // turned away. This comes before the daily limit, so a retry is not refused for the links made
    // since.
    return link->Text(0) == user.uid ? success : Answer("ALREADY_USED");
  }

  // A sliding window of 24 hours, not a calendar day. With a limit of 3, the fourth new link
  // within 24 hours is refused.
  const auto recentLinks = database.QueryNumber("SELECT COUNT(*) FROM guest_links WHERE uid = ? AND linked_at > ?",
                                                {user.uid, call.server.nowMs - kMsPerDay});
  if (recentLinks >= call.server.settings.Integer("economy/guestLinksPerDay")) {
    return Answer("TOO_MANY_LINKS_RECENTLY");
  }

  // Both accounts played in their current reward periods, together more than one period allows.
  const Rewards rewards(call.server);
  const std::int64_t guestGames = rewards.GamesThisPeriod(*guest);
  const std::int64_t userGames = rewards.GamesThisPeriod(user);
  // With 5 games a period, 3 by the guest and 3 by the user make 6 and are refused, while 2 and 3
  // pass. If either has played none, the sum is not tested.
  if (guestGames > 0 && userGames > 0 && guestGames + userGames > rewards.GamesPerPeriod()) {
    return Answer("TOO_MUCH_CROSSOVER");
  }

  const std::int64_t points = rewards.MoveAllPoints(*guest, user);
  // Keeps the number of points that moved, and is what the retry test and the daily count above
  // look for.
  database.Execute("INSERT INTO guest_links (luid, uid, points, linked_at) VALUES (?, ?, ?, ?)",
                   {guest->uid, user.uid, points, call.server.nowMs});
  Messages(call.server).CarryWelcome(guest->uid, user.uid);
  return success;
}

}  // namespace

void AddGuestAccountFunctions(FunctionTable& table) {
  table["zorvosdk-signInToLimitedAccount"] = {.needsUser = false, .run = SignInToLimitedAccount};
  table["zorvosdk-linkLimitedAccount"] = {.needsUser = true, .run = LinkLimitedAccount};
}

}  // namespace ServerFunctions
