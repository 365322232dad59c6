// The switches that the ad networks' own SDKs read: the advertiser id, automatic app events and data processing.
#pragma once

#include <QStringList>

#include "platform/Service.h"

class AdNetworkSettings : public Service<AdNetworkSettings> {
 public:
  virtual void SetAdvertiserIdCollectionEnabled(bool isEnabled) = 0;
  virtual void SetAutoLogAppEventsEnabled(bool isEnabled) = 0;
  /// Options such as "LDU", limited data use; an empty list lifts them.
  virtual void SetDataProcessingOptions(const QStringList& options) = 0;
  /// iOS only: whether the player lets the networks track them across apps.
  virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
};
