// Whether a build of the app is too old to be played: the operator names the lowest version still allowed.
#include <QStringList>

#include <optional>
#include <vector>

#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

/// "1.10.2" as {1, 10, 2}; nothing for a text that is not whole numbers joined by dots.
std::optional<std::vector<qint64>> PartsOf(const QString& version) {
  std::vector<qint64> parts;
  for (const QString& part : version.split('.')) {
    bool isNumber = false;
    const qint64 number = part.toLongLong(&isNumber);
    if (!isNumber || number < 0 || part.startsWith('+')) return std::nullopt;
    parts.push_back(number);
  }
  return parts;
}

/// Missing parts count as zero, so that "1.2" and "1.2.0" are the same version.
bool IsOlder(std::vector<qint64> version, std::vector<qint64> lowest) {
  const size_t length = std::max(version.size(), lowest.size());
  version.resize(length, 0);
  lowest.resize(length, 0);
  return version < lowest;
}

nlohmann::ordered_json RequiresUpgrade(const FunctionCall& call) {
  const QString appVersion = TextField(call, "appVersion");
  const auto version = PartsOf(appVersion);
  if (!version) throw FunctionFailure("INVALID_ARGUMENT", "appVersion must be numbers joined by dots, such as 1.2.0");
  const auto lowest = PartsOf(call.server.settings.Text("upgrade/lowestAppVersion"));
  if (!lowest) throw FunctionFailure("INTERNAL", "the setting upgrade/lowestAppVersion is not a version");
  return {{"requiresUpgrade", IsOlder(*version, *lowest)}};
}

}  // namespace

void AddUpgradeFunctions(FunctionTable& table) {
  // An outdated build is told so whether or not anybody is signed in.
  table["requiresUpgrade"] = {.needsUser = false, .run = RequiresUpgrade};
}

}  // namespace ServerFunctions
