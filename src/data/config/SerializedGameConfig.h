// The game's configuration asset, of which the app reads only the ad-quality key: its values live in the asset.
#pragma once

#include <QQmlEngine>
#include <QQmlParserStatus>

#include "framework/assets/LazyAssetSingleton.h"

/// The values of one platform, filled by the tool that populates the asset.
class PlatformSpecificParameters : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString gameIDString MEMBER gameIDString)
  Q_PROPERTY(QString rateURL MEMBER rateURL)
  Q_PROPERTY(QString termsURL MEMBER termsURL)
  Q_PROPERTY(QString dashboardTermsURL MEMBER dashboardTermsURL)
  Q_PROPERTY(QString supportURL MEMBER supportURL)
  Q_PROPERTY(QString iosUrlSuffix MEMBER iosUrlSuffix)
  Q_PROPERTY(bool autopopulated MEMBER autopopulated)

 public:
  using QObject::QObject;

  QString gameIDString;
  QString rateURL;
  QString termsURL;
  QString dashboardTermsURL;
  QString supportURL;
  QString iosUrlSuffix;
  bool autopopulated = false;
};

/// Loaded once, from the resource "SerializedGameConfig", and kept for the run.
class SerializedGameConfig : public LazyAssetSingleton<SerializedGameConfig>, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString adQualityApiKeyAndroid MEMBER adQualityApiKeyAndroid)
  Q_PROPERTY(QString adQualityApiKeyIos MEMBER adQualityApiKeyIos)
  Q_PROPERTY(QString gameName MEMBER gameName)
  Q_PROPERTY(bool hasLevels MEMBER hasLevels)
  Q_PROPERTY(int numLevels MEMBER numLevels)
  Q_PROPERTY(int levelOffset MEMBER levelOffset)
  Q_PROPERTY(int minRatingLevel MEMBER minRatingLevel)
  Q_PROPERTY(int minRatingWins MEMBER minRatingWins)
  Q_PROPERTY(bool sameGameScene MEMBER sameGameScene)
  Q_PROPERTY(QString publisher MEMBER publisher)
  Q_PROPERTY(QString attributionAppToken MEMBER attributionAppToken)
  Q_PROPERTY(PlatformSpecificParameters* androidParameters READ AndroidParameters CONSTANT)
  Q_PROPERTY(PlatformSpecificParameters* iosParameters READ IosParameters CONSTANT)

 public:
  static constexpr auto kResourceLocation = "SerializedGameConfig";

  SerializedGameConfig() : _androidParameters(this), _iosParameters(this) {}

  /// The ad-quality service's key for the platform that the app was built for.
  QString AdQualityApiKey() const;

  PlatformSpecificParameters* AndroidParameters() { return &_androidParameters; }
  PlatformSpecificParameters* IosParameters() { return &_iosParameters; }
  /// Those of the platform that the app was built for.
  const PlatformSpecificParameters& CurrentParameters() const;

 protected:
  void classBegin() override {}
  void componentComplete() override;

 private:
  QString adQualityApiKeyAndroid;
  QString adQualityApiKeyIos;
  QString gameName;
  bool hasLevels = false;
  int numLevels = 0;
  int levelOffset = 30;
  int minRatingLevel = 12;
  int minRatingWins = 5;
  bool sameGameScene = false;
  QString publisher;
  QString attributionAppToken;
  PlatformSpecificParameters _androidParameters;
  PlatformSpecificParameters _iosParameters;
};
