#include "messaging/links/AppLaunchCommand.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "framework/logging/DebugLogPrefixer.h"
#include "messaging/links/OpenableUrl.h"

namespace {

std::unique_ptr<PackageManager::LaunchIntent> LookUp(const QString& bundleId) {
  if (!OpenableUrl::IsPackageName(bundleId)) throw ArgumentError("not a package identifier");
  auto intent = PackageManager::Get().GetLaunchIntentForPackage(bundleId);
  if (!intent) throw InvalidOperationError("not installed");
  return intent;
}

}  // namespace

std::optional<AppLaunchCommand> AppLaunchCommand::Create(const QString& bundleId) {
  try {
    return AppLaunchCommand(bundleId, LookUp(bundleId));
  } catch (...) {
    DebugLogPrefixer::Get<AppLaunchCommand>().LogWarning("error creating launch command for " + bundleId + ": " +
                                                         MessageOf(std::current_exception()));
    return std::nullopt;
  }
}

void AppLaunchCommand::Execute() {
  if (!_intent) throw InvalidOperationError("command was already disposed");
  const auto intent = std::exchange(_intent, nullptr);
  Console::Log("launching android bundle '" + _bundleId + "'");
  intent->Start();
}
