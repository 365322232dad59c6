// One ad format's controller as the ad mediator and the health monitor see it.
#pragma once

#include "ads/controllers/ControllerState.h"
#include "ads/controllers/IAdMetrics.h"

class IAdController {
 public:
  virtual ~IAdController() = default;

  /// True when the ad was handed to the SDK; the banner answers true whenever its sequence starts or already runs.
  virtual bool Show(const QString& customData) = 0;
  /// Banners only: full-screen ads cannot be taken down by the app.
  virtual void Hide() = 0;
  /// Stops the watch timer, keeping the time measured so far.
  virtual void CancelWatchTimer() = 0;
  virtual bool AdReady() const = 0;
  virtual QString AdUnitId() const = 0;
  virtual const std::optional<AdMediation::AdInfo>& LastLoadedAdInfo() const = 0;
  virtual float LastAdWatchTimeSeconds() const = 0;
  /// Of the most recent load attempt that reported a usable one.
  virtual const std::optional<AdMediation::WaterfallInfo>& LastKnownWaterfall() const = 0;
  virtual ControllerState State() const = 0;
  virtual IAdMetrics& Metrics() = 0;
  virtual const IAdMetrics& Metrics() const = 0;
  /// Seconds the current load has been outstanding; 0 when not loading.
  virtual float AdWaitTime() const = 0;
  /// Banners only.
  virtual bool AdVisible() const = 0;
};
