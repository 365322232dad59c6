// What the app knows about its build: the backend it talks to, and the switches fixed when it was built.
#pragma once

#include <QObject>

#include "engine/Application.h"

namespace EnvironmentHelper {
Q_NAMESPACE

/// The names are sent and shown as they stand. The three after `STAGE` are developers' own backends.
enum class EnvironmentType { PROD, STAGE, VELKSTAGE, QUARNSTAGE, PRUSKSTAGE, EMULATORSTAGE, UNKNOWN };
Q_ENUM_NS(EnvironmentType)

enum class EmulationState { Unknown, Yes, No };

inline bool IsStaging() {
  return Application::Build().isStaging;
}
inline bool IsProduction() {
  return !IsStaging();
}
inline EnvironmentType Environment() {
  return IsStaging() ? EnvironmentType::STAGE : EnvironmentType::PROD;
}
inline bool IsIos() {
  return Application::Build().isIos;
}
inline bool IsAndroid() {
  return !IsIos();
}

inline bool AdsEnabled() {
  return Application::Build().adsEnabled;
}
inline bool IsAdQualityEnabled() {
  return true;
}
inline bool IsCheatingBuild() {
  return false;
}
/// Sign-in shared among the maker's apps on one device.
inline bool IsSharedSignInEnabled() {
  return true;
}
/// Guest accounts.
inline bool IsLimitedAccountEnabled() {
  return true;
}
/// Whether the backend emulator is in use.
inline bool IsEmulated() {
  return false;
}

/// Throws in a production build.
QString EmulatorIPAddress();
void SetEmulatorIPAddress(const QString& address);
/// A request that cannot be met is refused on the console.
void SetDesiredEmulationState(EmulationState state);
EmulationState DesiredEmulationState();

/// The first answer is kept for the run, even when it is "unknown".
QString WebViewPackageName();
QString WebViewVersionName();

}  // namespace EnvironmentHelper
