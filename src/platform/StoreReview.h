// The app store's in-app review prompt. The store decides whether it really appears, and does not tell the app.
#pragma once

#include "engine/tasks/Task.h"
#include "platform/Service.h"

/// Either step may fail with an error whose message is the store's name for it.
class StoreReview : public Service<StoreReview> {
 public:
  /// The store's permission to launch the prompt once.
  struct ReviewInfo {
    QString token;
  };

  virtual Task<ReviewInfo> RequestReviewFlow() = 0;
  virtual Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};
