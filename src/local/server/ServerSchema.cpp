#include "local/server/ServerSchema.h"

#include <array>
#include <string>

#include "local/server/SqliteDatabase.h"

namespace ServerSchema {
namespace {

constexpr int kVersion = 9;

/// The terms agreement that each player last recorded; added in the second version.
constexpr auto kTermsTable = R"(
  CREATE TABLE terms (
    uid TEXT PRIMARY KEY REFERENCES accounts,
    version TEXT NOT NULL,
    agreed_at INTEGER NOT NULL
  );
)";

/// When players last chose their names; added in the fourth version. Empty until then: the account's creation.
constexpr auto kProfileTimes = R"(
  ALTER TABLE accounts ADD COLUMN user_name_updated_at INTEGER;
  ALTER TABLE accounts ADD COLUMN display_name_updated_at INTEGER;
)";

/// The ledger of points, cash-outs and their requests, and the players' feedback; added in the fifth version. Money
/// records name their player without a reference, because they outlive a closed account.
constexpr auto kCashoutTables = R"(
  -- Every change of a player's points, as a positive amount that its entry gives a direction.
  CREATE TABLE IF NOT EXISTS ledger (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL,
    entry TEXT NOT NULL,
    points INTEGER NOT NULL CHECK (points > 0),
    cashout_id TEXT,
    at INTEGER NOT NULL
  );
  CREATE INDEX IF NOT EXISTS ledger_by_account ON ledger (uid);
  -- Players who had points before the ledger was kept start it with their balance.
  INSERT INTO ledger (uid, entry, points, at)
    SELECT uid, 'opening', points, 0 FROM players WHERE points > 0 AND uid NOT IN (SELECT uid FROM ledger);

  -- Each cash-out: what it took, where it goes and how far it has come. A Lightning cash-out keeps the salt that its
  -- withdrawal key is made from with the server's key, and the SHA-256 of that key to find it by.
  CREATE TABLE IF NOT EXISTS cashouts (
    id TEXT PRIMARY KEY,
    uid TEXT NOT NULL,
    platform TEXT NOT NULL,
    currency TEXT NOT NULL,
    address TEXT NOT NULL,
    points INTEGER NOT NULL,
    amount_qrv TEXT NOT NULL,
    crypto_amount TEXT NOT NULL,
    status TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    funds_sent_at INTEGER,
    user_notified INTEGER NOT NULL DEFAULT 0,
    wallet_id TEXT NOT NULL DEFAULT '',
    recently_installed TEXT NOT NULL DEFAULT '',
    promoted TEXT NOT NULL DEFAULT '',
    recommended TEXT NOT NULL DEFAULT '',
    withdraw_salt TEXT,
    withdraw_key_hash TEXT UNIQUE,
    invoice TEXT
  );
  CREATE INDEX IF NOT EXISTS cashouts_by_account ON cashouts (uid, created_at);
  CREATE INDEX IF NOT EXISTS cashouts_by_address ON cashouts (address, created_at);
  -- A player has at most one cash-out under way, whatever reaches the server.
  CREATE UNIQUE INDEX IF NOT EXISTS cashouts_open ON cashouts (uid) WHERE status IN ('PENDING', 'PENDING_LIGHTNING');

  -- The cash-out that waits for the code mailed to its address, one a player, and the cash-out it became.
  CREATE TABLE IF NOT EXISTS cashout_requests (
    uid TEXT PRIMARY KEY REFERENCES accounts,
    address TEXT NOT NULL,
    platform TEXT NOT NULL,
    currency TEXT NOT NULL,
    wallet_id TEXT NOT NULL,
    recently_installed TEXT NOT NULL,
    promoted TEXT NOT NULL,
    recommended TEXT NOT NULL,
    cashout_id TEXT
  );

  CREATE TABLE IF NOT EXISTS feedback (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL,
    stars INTEGER NOT NULL,
    text TEXT NOT NULL,
    at INTEGER NOT NULL
  );
)";

/// The notification centre's messages; added in the sixth version.
constexpr auto kMessageTables = R"(
  -- Each player's messages. An offer names the gift or multiplier that a message carries.
  CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL,
    kind TEXT NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    offer TEXT NOT NULL DEFAULT '',
    is_popup INTEGER NOT NULL DEFAULT 0,
    popup_seen INTEGER NOT NULL DEFAULT 0,
    is_read INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
  );
  CREATE INDEX IF NOT EXISTS messages_by_account ON messages (uid, id);
  -- The players whose first messages have been made, so that each is made once.
  CREATE TABLE IF NOT EXISTS message_seeds (
    uid TEXT PRIMARY KEY,
    at INTEGER NOT NULL
  );
)";

/// Referral codes and who was referred, the promo and verification codes that each player redeemed, and the follows
/// of the maker's pages; added in the seventh version.
constexpr auto kOfferTables = R"(
  -- The gifts and multipliers of the player's messages that the player has taken: each once.
  CREATE TABLE IF NOT EXISTS offer_claims (
    uid TEXT NOT NULL,
    offer TEXT NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (uid, offer)
  );
  -- The points multiplier that a player has turned on, until it runs out, in thousandths.
  CREATE TABLE IF NOT EXISTS player_multipliers (
    uid TEXT PRIMARY KEY,
    value_milli INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
  );
)";

constexpr auto kReferralTables = R"(
  -- Each standard account's own referral code, made when it first asks for it.
  CREATE TABLE IF NOT EXISTS referral_codes (
    uid TEXT PRIMARY KEY REFERENCES accounts,
    code TEXT NOT NULL UNIQUE,
    created_at INTEGER NOT NULL
  );
  -- A player is referred once.
  CREATE TABLE IF NOT EXISTS referrals (
    referred_uid TEXT PRIMARY KEY REFERENCES accounts,
    referrer_uid TEXT NOT NULL REFERENCES accounts,
    at INTEGER NOT NULL
  );
  CREATE INDEX IF NOT EXISTS referrals_by_referrer ON referrals (referrer_uid);
  -- A code of the settings is redeemed once by each player.
  CREATE TABLE IF NOT EXISTS code_redemptions (
    uid TEXT NOT NULL REFERENCES accounts,
    code TEXT NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (uid, code)
  );
  -- A page is followed once; its reward is announced until the player has seen it.
  CREATE TABLE IF NOT EXISTS follows (
    uid TEXT NOT NULL REFERENCES accounts,
    network TEXT NOT NULL,
    points INTEGER NOT NULL,
    at INTEGER NOT NULL,
    notified INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (uid, network)
  );
)";

/// The claims and page visits of quests; added in the ninth version, with the columns below.
constexpr auto kQuestTables = R"(
  -- A quest is claimed once a day.
  CREATE TABLE IF NOT EXISTS quest_claims (
    uid TEXT NOT NULL REFERENCES accounts,
    quest TEXT NOT NULL,
    day INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (uid, quest, day)
  );
  -- The days on which a player opened a quest's page through the link made for them.
  CREATE TABLE IF NOT EXISTS quest_visits (
    uid TEXT NOT NULL REFERENCES accounts,
    quest TEXT NOT NULL,
    day INTEGER NOT NULL,
    at INTEGER NOT NULL,
    PRIMARY KEY (uid, quest, day)
  );
)";

/// The streak's day, its waived days and its redeemable time, and the day of the quests' games, in place of their
/// round. Empty days and times are taken when the server first sees the player: the games of the round before count
/// towards that day, and the points become redeemable as for a newcomer.
struct Column {
  const char* name;
  const char* definition;
};
constexpr std::array kStreakColumns = {
    Column{"streak_day", "INTEGER"},
    Column{"streak_kept_days", "INTEGER NOT NULL DEFAULT 0"},
    Column{"streak_redeemable_at", "INTEGER"},
    Column{"quest_day", "INTEGER"},
};

bool HasColumn(SqliteDatabase& database, const char* table, const char* column) {
  return database.QueryOne("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {QString(table), QString(column)})
      .has_value();
}

/// Adds only what the database lacks, so that one that holds part of it already is brought up to date too.
void AddStreakColumns(SqliteDatabase& database) {
  for (const Column& column : kStreakColumns) {
    if (HasColumn(database, "players", column.name)) continue;
    database.ExecuteScript(
        (std::string("ALTER TABLE players ADD COLUMN ") + column.name + " " + column.definition + ";").c_str());
  }
  if (HasColumn(database, "players", "quest_round")) {
    database.ExecuteScript("ALTER TABLE players DROP COLUMN quest_round;");
  }
  database.ExecuteScript(kQuestTables);
}

constexpr auto kTables = R"(
  -- Every account: guests, made for a device, and standard accounts with an e-mail or providers.
  CREATE TABLE accounts (
    uid TEXT PRIMARY KEY,
    is_guest INTEGER NOT NULL,
    device_guid TEXT,
    email TEXT UNIQUE,
    password_hash TEXT,
    user_name TEXT NOT NULL,
    display_name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    registered_at INTEGER
  );
  CREATE INDEX accounts_by_device ON accounts (device_guid) WHERE is_guest;

  -- Sign-in providers other than e-mail and password.
  CREATE TABLE provider_links (
    provider_id TEXT NOT NULL,
    provider_uid TEXT NOT NULL,
    uid TEXT NOT NULL REFERENCES accounts,
    email TEXT NOT NULL,
    PRIMARY KEY (provider_id, provider_uid),
    UNIQUE (uid, provider_id)
  );

  -- Only a hash of each refresh token is kept.
  CREATE TABLE refresh_tokens (
    token_hash TEXT PRIMARY KEY,
    uid TEXT NOT NULL REFERENCES accounts,
    created_at INTEGER NOT NULL
  );

  -- Mail that the server would have sent.
  CREATE TABLE outbox (
    id INTEGER PRIMARY KEY,
    address TEXT NOT NULL,
    kind TEXT NOT NULL,
    sent_at INTEGER NOT NULL
  );

  -- The points and counters of each player. A period or round number says which period the counts beside it are of.
  CREATE TABLE players (
    uid TEXT PRIMARY KEY REFERENCES accounts,
    points INTEGER NOT NULL DEFAULT 0,
    games INTEGER NOT NULL DEFAULT 0,
    period INTEGER NOT NULL DEFAULT -1,
    period_points INTEGER NOT NULL DEFAULT 0,
    period_games INTEGER NOT NULL DEFAULT 0,
    quest_round INTEGER NOT NULL DEFAULT -1,
    quest_games INTEGER NOT NULL DEFAULT 0,
    streak_points INTEGER NOT NULL DEFAULT 0,
    streak_tokens INTEGER NOT NULL DEFAULT 0
  );

  -- A guest whose points went to a standard account. A guest is linked once.
  CREATE TABLE guest_links (
    luid TEXT PRIMARY KEY REFERENCES accounts,
    uid TEXT NOT NULL REFERENCES accounts,
    points INTEGER NOT NULL,
    linked_at INTEGER NOT NULL
  );
  CREATE INDEX guest_links_by_account ON guest_links (uid, linked_at);
)";

/// One-time codes, password resets, e-mail changes and the players' countries; added in the third version.
constexpr auto kCodesTables = R"(
  -- Mail gets its words, and the code or link that it carries.
  ALTER TABLE outbox ADD COLUMN subject TEXT NOT NULL DEFAULT '';
  ALTER TABLE outbox ADD COLUMN body TEXT NOT NULL DEFAULT '';
  ALTER TABLE outbox ADD COLUMN code TEXT;
  ALTER TABLE outbox ADD COLUMN link TEXT;

  -- The open code of each account and purpose, kept only as a keyed hash with a salt of its own.
  CREATE TABLE one_time_codes (
    uid TEXT NOT NULL REFERENCES accounts,
    purpose TEXT NOT NULL,
    address TEXT NOT NULL,
    salt TEXT NOT NULL,
    code_hash TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    tries_left INTEGER NOT NULL,
    PRIMARY KEY (uid, purpose)
  );
  -- When codes were sent, so that an account cannot ask for them without end.
  CREATE TABLE codes_sent (
    uid TEXT NOT NULL REFERENCES accounts,
    sent_at INTEGER NOT NULL
  );
  CREATE INDEX codes_sent_by_account ON codes_sent (uid, sent_at);

  -- The open link of a password-reset mail, by the SHA-256 of its token.
  CREATE TABLE password_resets (
    token_hash TEXT PRIMARY KEY,
    uid TEXT NOT NULL REFERENCES accounts,
    expires_at INTEGER NOT NULL
  );

  -- An e-mail change under way: the new address, and whether its code has been confirmed.
  CREATE TABLE email_changes (
    uid TEXT PRIMARY KEY REFERENCES accounts,
    new_email TEXT NOT NULL,
    new_confirmed INTEGER NOT NULL DEFAULT 0
  );

  ALTER TABLE players ADD COLUMN country TEXT;
)";

}  // namespace

void Prepare(SqliteDatabase& database) {
  const int version = static_cast<int>(database.QueryNumber("PRAGMA user_version"));
  if (version == kVersion) return;
  if (version > kVersion) throw DatabaseError("the database was written by a newer server");
  SqliteDatabase::Transaction transaction(database);
  if (version < 1) database.ExecuteScript(kTables);
  if (version < 2) database.ExecuteScript(kTermsTable);
  if (version < 3) database.ExecuteScript(kCodesTables);
  if (version < 4) database.ExecuteScript(kProfileTimes);
  if (version < 5) database.ExecuteScript(kCashoutTables);
  if (version < 6) database.ExecuteScript(kMessageTables);
  if (version < 7) database.ExecuteScript(kReferralTables);
  if (version < 8) database.ExecuteScript(kOfferTables);
  if (version < 9) AddStreakColumns(database);
  database.ExecuteScript(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
  transaction.Commit();
}

}  // namespace ServerSchema
