// Stands in for the store's review prompt: each launch shows the simulated device's review sheet and goes to the
// journal.
#pragma once

#include "local/device/SimulatedDevice.h"
#include "platform/StoreReview.h"

class LocalStoreReview final : public StoreReview {
 public:
  /// The errors with which the two steps fail; empty for success.
  QString RequestError;
  QString LaunchError;
  double SecondsToAnswer = 0;

  explicit LocalStoreReview(SimulatedDevice& device) : _device(device) {}

  Task<ReviewInfo> RequestReviewFlow() override;
  Task<> LaunchReviewFlow(ReviewInfo info) override;

 private:
  SimulatedDevice& _device;
  int _requestCount = 0;
};
