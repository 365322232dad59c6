// What the play gate needs of the ad mediator, which registers itself with `RootSingleton` as a service.
#pragma once

#include "engine/core/Event.h"

/// Until one is registered the gate lets every game start without an ad.
class IAdMediator {
 public:
  virtual ~IAdMediator() = default;

  /// Null while none is registered.
  static IAdMediator* Locate();

  /// True when a full-screen ad started. The mediator alone decides whether, and which.
  virtual bool ShowAd() = 0;
  /// Whether the next play needs no ad, and why. Each call consumes a requested skip.
  virtual bool IsNextPlayFree(QString& reason) = 0;
  /// Makes the next play free, once.
  virtual void SetWillSkipNextAd(bool willSkip) = 0;
  /// The ad ended and its reward may be granted. Raised on the main thread.
  virtual Event<>& AdWatchComplete() = 0;
  /// The player left the app during the ad. Raised on the main thread.
  virtual Event<>& AdWatchDismissed() = 0;
};
