// The remote settings that a player fetches: every value of the settings' "remoteConfig" as text, and for each A/B
// test the group that the player's uid falls into. Callers who fetch too often are told to wait.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <deque>
#include <map>
#include <optional>

class ServerSettings;

class RemoteConfigEndpoint {
 public:
  using Json = nlohmann::ordered_json;

  explicit RemoteConfigEndpoint(int fetchesPerMinute) : _fetchesPerMinute(fetchesPerMinute) {}

  /// Counts a fetch by the caller. The seconds to wait when there were too many in the last minute.
  std::optional<int> SecondsToWait(const QString& caller, qint64 nowMs);

  /// An object of keys to texts. Without a uid every A/B test answers its first group.
  static Json EntriesFor(const ServerSettings& settings, const QString& uid);

 private:
  int _fetchesPerMinute;
  std::map<QString, std::deque<qint64>> _recentFetches;
};
