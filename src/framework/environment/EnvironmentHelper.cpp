/*
 * Keeps the emulator address in the preferences, the wanted emulation state in memory and the web
 * view names in function statics. A requested state runs through a chain of refusals, and is
 * stored if none applies.
 */
#include "framework/environment/EnvironmentHelper.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/storage/Preferences.h"
#include "framework/environment/ZorvoUtility.h"

namespace EnvironmentHelper {
namespace {

constexpr auto kEmulatorAddressKey = "emulatorIPAddress";

// Not saved, so each run starts at `Unknown`.
EmulationState desiredEmulationState = EmulationState::Unknown;

QString LocalHost() {
  if (IsProduction()) throw InvalidOperationError("do not call this in prod builds");
  return "127.0.0.1";
}

}  // namespace

QString EmulatorIPAddress() {
  // `LocalHost` is evaluated as an argument even when an address is stored, which is why a
  // production build throws here in either case.
  return Preferences::GetString(kEmulatorAddressKey, LocalHost());
}

void SetEmulatorIPAddress(const QString& address) {
  Preferences::SetString(kEmulatorAddressKey, address);
  Preferences::Save();
}

void SetDesiredEmulationState(EmulationState state) {
  // In production only `No` gets past this test; `Unknown` is refused as well as `Yes`.
  if (state != EmulationState::No && Environment() == EnvironmentType::PROD) {
    Console::Error("emulation not allowed in production environment; ignoring request");
  } else if (state == EmulationState::Unknown && desiredEmulationState != EmulationState::Unknown) {
    Console::Error("cannot set back to unknown state once set");
  } else if (state != EmulationState::Yes && IsEmulated()) {
    Console::Error("Emulator already enabled; cannot disable it");
  } else {
    desiredEmulationState = state;
  }
}

EmulationState DesiredEmulationState() {
  return desiredEmulationState;
}

QString WebViewPackageName() {
  // Make the first call on the main thread, as a query from another thread would fix "unknown" for
  // the run.
  static const QString name = ZorvoUtility::GetWebViewPackageName();
  return name;
}

QString WebViewVersionName() {
  static const QString name = ZorvoUtility::GetWebViewVersionName();
  return name;
}

}  // namespace EnvironmentHelper

#include "moc_EnvironmentHelper.cpp"
