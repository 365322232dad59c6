/*
 * Chooses between the Android and iOS values held in the asset, by the platform that
 * `EnvironmentHelper` reports.
 */
#include "data/config/SerializedGameConfig.h"

#include "framework/environment/EnvironmentHelper.h"

QString SerializedGameConfig::AdQualityApiKey() const {
  return EnvironmentHelper::IsIos() ? adQualityApiKeyIos : adQualityApiKeyAndroid;
}

const PlatformSpecificParameters& SerializedGameConfig::CurrentParameters() const {
  return EnvironmentHelper::IsIos() ? _iosParameters : _androidParameters;
}

// QML calls this once the asset's properties are set, so the flag is final here; loading goes on
// after the error.
void SerializedGameConfig::componentComplete() {
  if (!CurrentParameters().autopopulated) {
    Console::Error(
        "SerializedGameConfig: the platform-specific parameters have not been populated; run the population tool on "
        "the asset");
  }
}

#include "moc_SerializedGameConfig.cpp"
