#include "local/services/LocalStoreReview.h"

#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"

Task<StoreReview::ReviewInfo> LocalStoreReview::RequestReviewFlow() {
  co_await Wait::Seconds(SecondsToAnswer, TimeBase::Real);
  if (!RequestError.isEmpty()) throw Error(RequestError);
  co_return ReviewInfo{Format("review-{0}", ++_requestCount)};
}

Task<> LocalStoreReview::LaunchReviewFlow(ReviewInfo info) {
  co_await Wait::Seconds(SecondsToAnswer, TimeBase::Real);
  if (!LaunchError.isEmpty()) throw Error(LaunchError);
  _journal.Record("store_review", {{"token", info.token}});
}
