/*
 * Limits fetches per caller with a sliding window kept in memory, and builds the flat map of keys
 * to texts that a fetch answers. The two are independent: SecondsToWait changes the object's
 * state, while EntriesFor is static and works from the settings and the uid alone.
 */
#include "local/server/RemoteConfigEndpoint.h"

#include <QCryptographicHash>

#include "local/server/ServerSettings.h"

namespace {

constexpr qint64 kWindowMs = 60'000;
constexpr qint64 kMsPerSecond = 1000;

std::string TextOf(const RemoteConfigEndpoint::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

/// The same group for the same player, spread evenly over players.
std::size_t GroupOf(const QString& uid, const std::string& test, std::size_t groups) {
  if (uid.isEmpty()) return 0;
  // The test's name is hashed along with the uid, so a player's group is drawn separately for each
  // test. The first four bytes form a big-endian number: 00 00 01 02 is 258, which falls into
  // group 2 of 4.
  const QByteArray digest =
      QCryptographicHash::hash((uid + '/' + QString::fromStdString(test)).toUtf8(), QCryptographicHash::Sha256);
  const auto number = static_cast<std::uint32_t>(static_cast<unsigned char>(digest[0])) << 24 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(digest[1])) << 16 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(digest[2])) << 8 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(digest[3]));
  return number % groups;
}

}  // namespace

std::optional<int> RemoteConfigEndpoint::SecondsToWait(const QString& caller, qint64 nowMs) {
  auto& fetches = _recentFetches[caller];
  while (!fetches.empty() && fetches.front() <= nowMs - kWindowMs) fetches.pop_front();
  if (std::ssize(fetches) >= _fetchesPerMinute) {
    // Rounded up, so that the caller does not return too early: with the oldest fetch at 0 and now
    // at 15,500, 44,500 ms are left, which gives 45. A refused fetch is not recorded and does not
    // lengthen the wait.
    const qint64 waitMs = fetches.front() + kWindowMs - nowMs;
    return static_cast<int>((waitMs + kMsPerSecond - 1) / kMsPerSecond);
  }
  fetches.push_back(nowMs);
  return std::nullopt;
}

RemoteConfigEndpoint::Json RemoteConfigEndpoint::EntriesFor(const ServerSettings& settings, const QString& uid) {
  Json entries = Json::object();
  for (const auto& [key, value] : settings.At("remoteConfig").items()) entries[key] = TextOf(value);
  // Tests come second, so one named like a remoteConfig key replaces that entry.
  for (const auto& [test, groups] : settings.At("abTests").items()) {
    if (groups.is_array() && !groups.empty()) entries[test] = TextOf(groups.at(GroupOf(uid, test, groups.size())));
  }
  return entries;
}
