// The interstitial ad: closing it always counts as a completed watch.
#pragma once

#include "ads/controllers/FullScreenAdController.h"

class InterstitialAdController final : public FullScreenAdController {
 public:
  /// Requests the first ad before it returns.
  InterstitialAdController(const AdUnitConfig& adUnits, AdInProgressCallback adInProgress, Callback watched,
                           Callback dismissed);

 protected:
  void OnAdHidden(const QString& adUnitId, const AdMediation::AdInfo& adInfo) override;
  bool LoadsAtOnceAfterDisplayFailure() const override { return false; }
};
