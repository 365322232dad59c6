// A configuration asset that tells the versions of the app and of its two SDK layers.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "framework/environment/Version.h"

/// Each getter throws when the resource that it needs is missing.
class AppVersionInfo : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kZORVO_SDK_VERSION = "ZorvoSDK_version";
  static constexpr auto kSHARED_SDK_VERSION = "SharedSDK_version";

  QString AppVersion() const;
  int BuildNumber() const { return Shared().buildNumber; }
  QString SharedSdkVersion() const { return Shared().SDKversion; }
  QString ZorvoSdkVersion() const;
  /// "1.4.2 (57)", marked in a staging build.
  QString FullVersion() const;

 private:
  const Version& Shared() const;

  const std::optional<Version> _zorvoVersion = Version::Load(kZORVO_SDK_VERSION);
  const std::optional<Version> _sharedVersion = Version::Load(kSHARED_SDK_VERSION);
};
