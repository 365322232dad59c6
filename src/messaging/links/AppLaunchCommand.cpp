#include "messaging/links/AppLaunchCommand.h"

#include <QRegularExpression>

#include "data/android/MakersApps.h"
#include "engine/core/Errors.h"
#include "framework/logging/DebugLogPrefixer.h"

namespace {

/// Dotted parts that each begin with a letter, as the system names packages.
bool IsPackageIdentifier(const QString& bundleId) {
  static const QRegularExpression kPackageName(R"(^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+$)");
  return kPackageName.match(bundleId).hasMatch();
}

std::unique_ptr<PackageManager::LaunchIntent> LookUp(const QString& bundleId) {
  if (!IsPackageIdentifier(bundleId)) throw ArgumentError("not a package identifier");
  if (!MakersApps::Includes(bundleId)) throw ArgumentError("not one of the maker's apps");
  auto intent = PackageManager::Get().GetLaunchIntentForPackage(bundleId);
  if (!intent) throw InvalidOperationError("not installed");
  return intent;
}

}  // namespace

std::optional<AppLaunchCommand> AppLaunchCommand::Create(const QString& bundleId) {
  try {
    return AppLaunchCommand(LookUp(bundleId));
  } catch (...) {
    DebugLogPrefixer::Get<AppLaunchCommand>().LogWarning("error creating launch command for " + bundleId + ": " +
                                                         MessageOf(std::current_exception()));
    return std::nullopt;
  }
}

void AppLaunchCommand::Execute() {
  if (_intent) _intent->Start();
}
