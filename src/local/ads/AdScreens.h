// What the simulated ad SDKs put over the app: the consent dialog, the full-screen ad, the banner, the mediation's
// debugger and the ad-quality dashboard. One instance of its template lives across all scenes.
#pragma once

#include "engine/scene/Component.h"
#include "local/ads/LocalAdMediation.h"
#include "local/ads/LocalAdQuality.h"

class AdScreens : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LocalAdMediation* mediation READ Mediation NOTIFY attached)
  Q_PROPERTY(LocalAdQuality* quality READ Quality NOTIFY attached)

 public:
  static constexpr auto kTemplate = "Ads/Screens";

  /// Makes the screens from their template unless they are there.
  static void Attach(LocalAdMediation& mediation, LocalAdQuality& quality);

  LocalAdMediation* Mediation() const { return _mediation; }
  LocalAdQuality* Quality() const { return _quality; }

 signals:
  void attached();

 private:
  QPointer<LocalAdMediation> _mediation;
  QPointer<LocalAdQuality> _quality;
};
