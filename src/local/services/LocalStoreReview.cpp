#include "local/services/LocalStoreReview.h"

#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "local/device/DevicePanel.h"

Task<StoreReview::ReviewInfo> LocalStoreReview::RequestReviewFlow() {
  co_await Wait::Seconds(SecondsToAnswer, TimeBase::Real);
  if (!RequestError.isEmpty()) throw Error(RequestError);
  co_return ReviewInfo{Format("review-{0}", ++_requestCount)};
}

Task<> LocalStoreReview::LaunchReviewFlow(ReviewInfo info) {
  co_await Wait::Seconds(SecondsToAnswer, TimeBase::Real);
  if (!LaunchError.isEmpty()) throw Error(LaunchError);
  _device.GetJournal().Record("store_review", {{"token", info.token}});
  // The flow ends when the sheet is up: the store never tells the app what the player did.
  DevicePanel::Attach(_device);
  _device.ReviewPrompt().Show();
}
