// A ready command that starts another of the maker's installed apps, looked up by its package identifier.
#pragma once

#include <optional>

#include "platform/PackageManager.h"

/// Move-only. Destroying it releases what the system lent for the launch, as `Dispose` does.
class AppLaunchCommand {
 public:
  /// Nothing when the identifier is malformed, when no such app is installed, or when the system cannot launch apps
  /// or will not say; the reason then goes to the console. The identifier, which comes from the server's data, only
  /// ever serves to look the app up: it is never run or passed on as a command.
  static std::optional<AppLaunchCommand> Create(const QString& bundleId);

  /// Starts the app, once: the command is disposed of afterwards, also when the start failed. Throws
  /// `InvalidOperationError` for a command that was disposed of.
  void Execute();
  void Dispose() { _intent.reset(); }

 private:
  AppLaunchCommand(QString bundleId, std::unique_ptr<PackageManager::LaunchIntent> intent)
      : _bundleId(std::move(bundleId)), _intent(std::move(intent)) {}

  QString _bundleId;
  std::unique_ptr<PackageManager::LaunchIntent> _intent;
};
