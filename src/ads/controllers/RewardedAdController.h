// The rewarded ad: it counts as watched only when the SDK granted its reward before it was closed.
#pragma once

#include "ads/controllers/FullScreenAdController.h"

class RewardedAdController final : public FullScreenAdController {
 public:
  /// Requests the first ad before it returns.
  RewardedAdController(const AdUnitConfig& adUnits, AdInProgressCallback adInProgress, Callback watched,
                       Callback dismissed);

 protected:
  void OnAdHidden(const QString& adUnitId, const AdMediation::AdInfo& adInfo) override;
  bool LoadsAtOnceAfterDisplayFailure() const override { return true; }

 private:
  void OnAdReceivedReward(const QString& adUnitId, const AdMediation::Reward& reward,
                          const AdMediation::AdInfo& adInfo);
};
