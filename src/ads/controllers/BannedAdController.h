// The controller of a format whose ad unit id is "NA": always ready, it never loads and never shows.
#pragma once

#include "ads/controllers/AdController.h"

class BannedAdController final : public AdController {
 public:
  /// `adType` is the format it stands for; its own format is `Banned`, which has no crash-report key.
  BannedAdController(const AdUnitConfig& adUnits, AdType adType);

  /// Refuses, with an analytics event for each call.
  bool Show(const QString& customData) override;
  bool AdReady() const override { return true; }
  bool AdVisible() const override { return false; }
  QString AdUnitId() const override { return "NA"; }
  float AdWaitTime() const override { return 0; }

  AdType StandsFor() const { return _adType; }

 protected:
  void PrepareNextAd(bool /*lastLoadSuccessful*/) override {}
  void DoLoadAd(float /*timeWaited*/) override {}

 private:
  const AdType _adType;
};
