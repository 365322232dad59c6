/*
 * Turns a package identifier into a launch that can run once. `LookUp` signals a malformed or
 * uninstalled app by throwing, and `Create` logs that reason and gives back an empty result.
 */
#include "messaging/links/AppLaunchCommand.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "messaging/links/OpenableUrl.h"

namespace {

struct NotInstalledError : Error {
  explicit NotInstalledError(const QString& bundleId)
      : Error("cannot launch '" + bundleId + "' because it is not installed") {}
};

/// Nothing when the app has no launch entry, which is how the system says that it is not installed, or when the
/// system cannot say.
std::unique_ptr<PackageManager::LaunchIntent> LaunchIntentFor(const QString& bundleId) {
  try {
    return PackageManager::Get().GetLaunchIntentForPackage(bundleId);
  } catch (...) {
    Console::Error("launch intent for '" + bundleId + "' was null");
    return nullptr;
  }
}

std::unique_ptr<PackageManager::LaunchIntent> LookUp(const QString& bundleId) {
  // The form is checked before the system is asked, so a malformed identifier never reaches the
  // package manager.
  if (!OpenableUrl::IsPackageName(bundleId)) throw ArgumentError("not a package identifier");
  auto intent = LaunchIntentFor(bundleId);
  if (!intent) throw NotInstalledError(bundleId);
  return intent;
}

}  // namespace

std::optional<AppLaunchCommand> AppLaunchCommand::Create(const QString& bundleId) {
  try {
    return AppLaunchCommand(bundleId, LookUp(bundleId));
  } catch (...) {
    Console::Log("error creating launch command for " + bundleId + ": " + MessageOf(std::current_exception()));
    return std::nullopt;
  }
}

void AppLaunchCommand::Execute() {
  if (!_intent) throw InvalidOperationError("command was already disposed");
  // The intent leaves the member before the start, so `_intent` is already null if `Start` throws,
  // and a second `Execute` stops at the check above.
  const auto intent = std::exchange(_intent, nullptr);
  Console::Log("launching android bundle '" + _bundleId + "'");
  intent->Start();
}
