// The simulated ad network behind a test app that runs with ads, and whether its full-screen ads are ready to show.
#pragma once

#include "ads/mediator/AdMediator.h"
#include "local/ads/LocalAdMediation.h"

namespace LocalAds {

inline LocalAdMediation& Mediation() {
  return dynamic_cast<LocalAdMediation&>(AdMediation::Get());
}

/// Both kinds of full-screen ad have loaded, so that the next one asked for shows at once.
inline bool AreFullScreenAdsLoaded() {
  return AdMediator::IsReady() && AdMediator::Instance()->RewardedAdController()->AdReady() &&
         AdMediator::Instance()->InterstitialAdController()->AdReady();
}

}  // namespace LocalAds
