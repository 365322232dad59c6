// Stands in for the store's review prompt: each launch goes to the journal.
#pragma once

#include "local/Journal.h"
#include "platform/StoreReview.h"

class LocalStoreReview final : public StoreReview {
 public:
  /// The errors with which the two steps fail; empty for success.
  QString RequestError;
  QString LaunchError;
  double SecondsToAnswer = 0;

  explicit LocalStoreReview(Journal& journal) : _journal(journal) {}

  Task<ReviewInfo> RequestReviewFlow() override;
  Task<> LaunchReviewFlow(ReviewInfo info) override;

 private:
  Journal& _journal;
  int _requestCount = 0;
};
