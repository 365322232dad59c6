/*
 * Answers from two version records loaded when the object is made, so a missing resource first
 * shows when a getter needs it.
 */
#include "framework/environment/AppVersionInfo.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "framework/environment/EnvironmentHelper.h"

QString AppVersionInfo::AppVersion() const {
  return Application::Version();
}

QString AppVersionInfo::ZorvoSdkVersion() const {
  if (!_zorvoVersion) throw InvalidOperationError("Zorvo SDK is not present");
  return _zorvoVersion->SDKversion;
}

QString AppVersionInfo::FullVersion() const {
  // The build number comes from the shared record, so this throws without it although the app
  // version is known.
  return Format("{0} ({1}){2}", AppVersion(), BuildNumber(), EnvironmentHelper::IsProduction() ? "" : " [STAGING]");
}

const Version& AppVersionInfo::Shared() const {
  if (!_sharedVersion) throw InvalidOperationError("Shared SDK is not present");
  return *_sharedVersion;
}

#include "moc_AppVersionInfo.cpp"
