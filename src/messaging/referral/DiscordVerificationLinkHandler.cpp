#include "messaging/referral/DiscordVerificationLinkHandler.h"

#include <QScopeGuard>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/threading/ThreadDetect.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/referral/CodeRedemption.h"
#include "ui/widgets/ScopedBlockingOverlay.h"

namespace {

using Code = PromoRedemptionManager::PromoResponseCode;

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<DiscordVerificationLinkHandler>();
  return log;
}

bool IsGuest() {
  return Auth::User().IsLimitedAccount();
}

}  // namespace

Task<bool> DiscordVerificationLinkHandler::Handle(DeepLinkInfo deepLink, EventArgsPtr) {
  if (!deepLink.TargetsSelf() || deepLink.TryGetValue(kDISCORD_ACTION_KEY) != QString(ActionName)) co_return false;
  ThreadDetect::ThrowIfNotMainThread();
  const auto code = deepLink.TryGetValue(kDISCORD_CODE_LINK_KEY);
  if (!code) {
    Log().LogVerbose("not handling " + deepLink.ToLogString() + " because it did not have an verification token");
    co_return false;
  }
  try {
    // An empty code would otherwise replace one that still waits.
    if (code->isEmpty()) {
      ULog::Log("DiscordVerificationLinkHandler: Failed to parse verification token from deep link: " +
                deepLink.ToLogString());
      co_return true;
    }
    Preferences::SetString(kDISCORD_VERIFICATION_PREF, *code);
    Preferences::Save();
    ULog::LogLong("DiscordVerificationLinkHandler: Received and cached verification token from deep link");
    if (IsGuest()) {
      ULog::Log("DiscordVerificationLinkHandler: Waiting for user to sign in to standard account...");
      // The wait runs beside the link chain, so that the links after this one are not held up by a sign-in that
      // may never come. One wait serves every kept code: it submits the latest.
      WaitingToVerify = true;
      if (!std::exchange(_isWaitingForSignIn, true)) TaskExtensions::FireAndForget(SubmitOnceSignedIn());
      co_return true;
    }
    // A result that is still on screen keeps this code for the dashboard's next setup.
    if (TrySubmit(*code)) ULog::LogLong("DiscordVerificationLinkHandler: Submitted verification code");
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    Log().Log(std::current_exception(), "DiscordVerificationLinkHandler", false, true);
  }
  co_return true;
}

Task<> DiscordVerificationLinkHandler::SubmitOnceSignedIn() {
  co_await Wait::Until([] { return !IsGuest(); });
  _isWaitingForSignIn = false;
  // Once this submission has ended, whatever its outcome, no link waits any more and the dashboard tries a kept code
  // again at its setups; unless the player went back to a guest meanwhile and another link waits.
  const auto waited = qScopeGuard([] {
    if (!_isWaitingForSignIn) WaitingToVerify = false;
  });
  const QString code = Preferences::GetString(kDISCORD_VERIFICATION_PREF);
  if (code.isEmpty()) co_return;
  if (!TrySubmit(code)) co_return;
  ULog::LogLong("DiscordVerificationLinkHandler: Submitted verification code");
  co_await Wait::Until([] { return !_isSubmitting; });
}

void DiscordVerificationLinkHandler::SubmitPromoCode(const QString& promoCode) {
  TrySubmit(promoCode);
}

bool DiscordVerificationLinkHandler::TrySubmit(const QString& promoCode) {
  // The link and the dashboard's setup that its arrival starts may both submit the kept code: one answer is enough.
  if (_isSubmitting) return false;
  TaskExtensions::FireAndForget(SubmitAsync(promoCode));
  return true;
}

Task<> DiscordVerificationLinkHandler::SubmitAsync(QString promoCode) {
  _isSubmitting = true;
  const auto submitted = qScopeGuard([] { _isSubmitting = false; });
  const ScopedBlockingOverlay overlay(true);
  if (IsGuest()) co_return;
  std::shared_ptr<PromoRedemptionManager::IPromoResponse> response;
  try {
    response = co_await CodeRedemption::Redeem(promoCode);
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& error) {
    ULog::LogError(QString("DiscordVerificationLinkHandler => Error: ") + error.what());
  }
  if (!response) {
    co_await CodeRedemption::ShowAndWait(
        Alert("Error", "An error occurred while trying to redeem code.").SetPositiveButton("Okay"));
    co_return;
  }
  if (!response->Success()) {
    co_await CodeRedemption::ShowAndWait(
        Alert("Error", PromoRedemptionManager::ReferralMessage(response->ResponseCode())).SetPositiveButton("Okay"));
    ULog::LogLong("DiscordVerificationLinkHandler: Promo code submission failed: " +
                  EnumName(response->ResponseCode()));
    co_return;
  }
  ForgetStoredCode();
  const QString link = response->Result().Action;
  const bool isVerification = response->ResponseCode() == Code::DiscordVerificationSuccess;
  if (link.isEmpty()) {
    ULog::LogLong("DiscordVerificationLinkHandler: Discord verification code submission succeeded.");
  } else {
    ULog::Log(QString(isVerification ? "DiscordVerificationLinkHandler: Discord Verification code submission "
                                       "succeeded, redirecting to: "
                                     : "DiscordVerificationLinkHandler: Code submission succeeded, redirecting to: ") +
              DeepLinkInfo::ForLog(link));
  }
  const QString message = isVerification || link.isEmpty() ? "Your verification code was redeemed successfully."
                                                           : "Your code was redeemed successfully.";
  const QString opening = isVerification
                              ? "DiscordVerificationLinkHandler: Promo code submitted successfully. Opening action link"
                              : "DiscordVerificationLinkHandler: Code submitted successfully. Opening action link";
  co_await CodeRedemption::ShowAndWait(
      Alert("Success", message).SetPositiveButton("Okay", Owner::App(), [link, opening] {
        CodeRedemption::OpenActionLink(link, opening);
      }));
}

void DiscordVerificationLinkHandler::ForgetStoredCode() {
  Console::Log("DiscordVerificationManager => PostVerification(), deleting discord verification key");
  Preferences::DeleteKey(kDISCORD_VERIFICATION_PREF);
  Preferences::Save();
  WaitingToVerify = false;
}

#include "moc_DiscordVerificationLinkHandler.cpp"
