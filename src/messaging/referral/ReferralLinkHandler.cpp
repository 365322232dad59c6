/*
 * Redeems the code of a referral link in two steps: a check of the action leaves other links
 * unhandled, then the redemption is awaited, so the answer comes only once it has ended.
 */
#include "messaging/referral/ReferralLinkHandler.h"

#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"
#include "messaging/referral/ReferralHandler.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<ReferralLinkHandler>();
  return log;
}

}  // namespace

Task<bool> ReferralLinkHandler::Handle(DeepLinkInfo deepLink, EventArgsPtr) {
  // A link without the action key compares unequal too, so it also ends here with false.
  if (!deepLink.TargetsSelf() || deepLink.TryGetValue(kREFERRAL_ACTION_KEY) != QString(kACTION_NAME)) co_return false;
  co_return co_await HandleReferralLink(std::move(deepLink));
}

Task<bool> ReferralLinkHandler::HandleReferralLink(DeepLinkInfo deepLink) {
  ThreadDetect::ThrowIfNotMainThread();
  const auto code = deepLink.TryGetValue(kREFERRAL_CODE_KEY);
  if (!code) {
    Log().LogVerbose("not handling " + deepLink.ToLogString() + " because it did not have an referral token");
    co_return false;
  }
  try {
    Log().LogVerbose("try redeem referral token. if user is not signed in, store referral link to player prefs");
    // A code that is present but empty counts as handled, while a missing one gave false above.
    if (code->isEmpty()) {
      ULog::Log("ReferralLinkHandler: Failed to parse referral token from deep link: " + deepLink.ToLogString());
      co_return true;
    }
    // Never the code itself: whoever reads the log could redeem it.
    ULog::Log("ReferralLinkHandler: Attempting to redeem referral token");
    co_await ReferralHandler::AutoReferUser(*code);
  } catch (const CancelledError&) {
    // Without this rethrow the catch-all below would log a cancellation and answer true.
    throw;
  } catch (...) {
    Log().Log(std::current_exception(), "ReferralLinkHandler", false, true);
  }
  // A failed redemption also arrives here, once logged.
  co_return true;
}

#include "moc_ReferralLinkHandler.cpp"
