/*
 * Takes a code from the field or the caller, redeems it through CodeRedemption and reports the
 * outcome in an alert. SubmitPromoCode starts SubmitAsync, which shows the loading screen, awaits
 * the server and then picks an error alert or one of two success alerts. The coroutine does not
 * wait for those alerts: their Okay callbacks hide the loading screen and, after a success, clear
 * the field and open the link. The same source maps the server's answer strings to codes and the
 * codes to the player's messages, which the link handlers use too.
 */
#include "messaging/referral/PromoRedemptionManager.h"

#include "data/user_data/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/referral/CodeRedemption.h"
#include "shell/alerts/Alert.h"

namespace {

using Code = PromoRedemptionManager::PromoResponseCode;

// The fallback wording of both message functions, for codes that have no text of their own.
constexpr auto kNotRedeemed = "Your redemption code was not redeemed successfully.";

// An absent key, or a value that is not a string, gives an empty text instead of an exception:
// {"action": 5} reads as no action.
QString TextOrEmpty(const Json& data, const char* key) {
  const auto value = data.find(key);
  return value != data.end() && value->is_string() ? value->get<QString>() : QString();
}

/// The messages that both maps share; the rest differ.
std::optional<QString> SharedMessage(Code code) {
  switch (code) {
    case Code::SelfRefer: return "You cannot refer yourself.";
    case Code::Unknown: return kNotRedeemed;
    case Code::ReferralNotFound: return "This referral code was not found.";
    case Code::AlreadyActivated: return "This code has already been redeemed.";
    case Code::AlreadyReferred: return "You have already been referred.";
    case Code::UnknownError: return "An unknown error occurred.";
    case Code::DeadlineExceeded: return "This code has expired.";
    case Code::DiscordIDNotFound: return "Your Discord ID was not found.";
    // Nothing here means that the caller decides: BuidNotFound lands here because the two message
    // functions word it differently.
    default: return std::nullopt;
  }
}

}  // namespace

// Ties the server's strings to the enum. Code::Unknown has no string in this table, and a new
// server answer needs a line here as well as an enum value.
PromoRedemptionManager::PromoResponse::PromoResponse() {
  AddResponseMapping("SELF_REFER", Code::SelfRefer);
  AddResponseMapping("REFERRAL_NOT_FOUND", Code::ReferralNotFound);
  AddResponseMapping("ALREADY_ACTIVATED", Code::AlreadyActivated);
  AddResponseMapping("ALREADY_REFERRED", Code::AlreadyReferred);
  AddResponseMapping("UNKNOWN_ERROR", Code::UnknownError);
  AddResponseMapping("DEADLINE_EXCEEDED", Code::DeadlineExceeded);
  AddResponseMapping("DISCORD_ID_NOT_FOUND", Code::DiscordIDNotFound);
  AddResponseMapping("ZORVO_EMAIL_ALREADY_VERIFIED", Code::ZorvoEmailAlreadyVerified);
  AddResponseMapping("ZORVO_EMAIL_NOT_FOUND", Code::ZorvoEmailNotFound);
  AddResponseMapping("BUID_NOT_FOUND", Code::BuidNotFound);
  AddResponseMapping("SUCCESS", Code::Success);
  AddResponseMapping("DISCORD_VERIFICATION_SUCCESS", Code::DiscordVerificationSuccess);
}

// Two codes count as success, and SubmitAsync tells them apart afterwards to choose the alert.
bool PromoRedemptionManager::PromoResponse::Success() const {
  return ResponseCode() == Code::Success || ResponseCode() == Code::DiscordVerificationSuccess;
}

// The three fields are read independently, so an answer that lacks one still yields the others. An
// empty action later means that there is no link to open.
PromoRedemptionManager::PromoResult PromoRedemptionManager::PromoResponse::ParseResultFrom(const Json& data) const {
  return {.Action = TextOrEmpty(data, "action"),
          .Code = TextOrEmpty(data, "code"),
          .Message = TextOrEmpty(data, "message")};
}

// BuidNotFound gets the general "not redeemed" text here, while ReferralMessage says that the
// referral code was not found.
QString PromoRedemptionManager::PromoMessage(PromoResponseCode code) {
  return SharedMessage(code).value_or(kNotRedeemed);
}

// The one code that needs its own text is checked first, since the shared map has no entry for it
// and the fallback would hide the reason.
QString PromoRedemptionManager::ReferralMessage(PromoResponseCode code) {
  if (code == Code::BuidNotFound) return "This referral code was not found.";
  return SharedMessage(code).value_or(kNotRedeemed);
}

void PromoRedemptionManager::OnEnable() {
  ClearInput();
}

// Polls the field on each update, so the button follows the text without a change signal from the
// input item.
void PromoRedemptionManager::OnUpdate() {
  // Blanks alone are no code: the submission trims them away and then has nothing to send.
  if (submitButton) submitButton->SetInteractable(!InputText().trimmed().isEmpty());
}

void PromoRedemptionManager::SubmitPromoCode(const QString& code) {
  // Only the field's text is trimmed; a code passed by the caller is sent as it is. With " AB1 "
  // in the field and no argument, "AB1" is submitted.
  const QString submitted = code.isEmpty() ? InputText().trimmed() : code;
  // The button is off for a blank field, but Enter in the field still arrives here.
  if (submitted.isEmpty()) return;
  TaskExtensions::FireAndForget(SubmitAsync(submitted));
}

// Takes the code by value because the coroutine outlives the call that started it. The loading
// screen that goes up here stays until the player presses Okay in the alert that ends the attempt.
Task<> PromoRedemptionManager::SubmitAsync(QString code) {
  SetLoading(true);
  std::shared_ptr<IPromoResponse> response;
  try {
    response = co_await CodeRedemption::Redeem(code);
    // The refresh is awaited before the answer is examined, so it runs for a refused code as well,
    // and a success alert appears only once the reward configuration is updated.
    co_await UserDataManager::Instance()->UpdateUserRewardConfig(true);
  } catch (const CancelledError&) {
    // Cancellation is passed on without an alert, unlike the failures below.
    throw;
  } catch (const std::exception& error) {
    Alert("Error", "An error occurred while trying to redeem code.")
        .SetPositiveButton("Okay", this, [this] { SetLoading(false); })
        .Show();
    ULog::LogError(QString("PromoRedemptionManager => Error: ") + error.what());
    co_return;
  }
  if (!response->Success()) {
    // A refusal leaves the field's text in place, so the player can correct a typing error and
    // send it again.
    Alert("Error", PromoMessage(response->ResponseCode()))
        .SetPositiveButton("Okay", this, [this] { SetLoading(false); })
        .Show();
    ULog::LogLong("PromoRedemptionManager: Promo code submission failed: " + EnumName(response->ResponseCode()));
    co_return;
  }
  // Read only after Success() has answered true; refusals have returned above.
  const PromoResult result = response->Result();
  if (response->ResponseCode() == Code::DiscordVerificationSuccess) {
    ShowDiscordSuccess(result);
  } else {
    ShowDefaultSuccess(result);
  }
}

// The code itself stays out of every line: whoever reads the log could redeem it.
void PromoRedemptionManager::ShowDefaultSuccess(const PromoResult& result) {
  if (!result.Action.isEmpty()) {
    ULog::Log("PromoRedemptionManager: Code submission succeeded, redirecting to: " +
              DeepLinkInfo::ForLog(result.Action));
  }
  // The callback needs its own copy: `result` belongs to SubmitAsync, whose frame may be gone when
  // the button is pressed.
  const QString link = result.Action;
  Alert("Success", "Your code was redeemed successfully.")
      .SetPositiveButton("Okay", this,
                         [this, link] {
                           // The field is emptied before the link is opened, so the redeemed code
                           // is not waiting there when the player comes back. An empty link makes
                           // the last call do nothing.
                           ClearInput();
                           SetLoading(false);
                           CodeRedemption::OpenActionLink(
                               link, "PromoRedemptionManager: Code submitted successfully. Opening action link");
                         })
      .Show();
}

// Differs from the default success in its texts and in logging a line even when there is no link;
// the button does the same work.
void PromoRedemptionManager::ShowDiscordSuccess(const PromoResult& result) {
  if (result.Action.isEmpty()) {
    ULog::LogLong("PromoRedemptionManager: Discord verification code submission succeeded.");
  } else {
    ULog::Log("PromoRedemptionManager: Discord Verification code submission succeeded, redirecting to: " +
              DeepLinkInfo::ForLog(result.Action));
  }
  const QString link = result.Action;
  Alert("Success", "Your verification code was redeemed successfully.")
      .SetPositiveButton("Okay", this,
                         [this, link] {
                           ClearInput();
                           SetLoading(false);
                           CodeRedemption::OpenActionLink(
                               link, "PromoRedemptionManager: Promo code submitted successfully. Opening action link");
                         })
      .Show();
}

void PromoRedemptionManager::ClearInput() {
  if (promoCodeInputField) promoCodeInputField->setProperty("text", QString());
}

void PromoRedemptionManager::SetLoading(bool isLoading) {
  SceneObject::SetActive(loadingScreen, isLoading);
}

// A missing field reads as empty, which keeps the submit button off and lets SubmitPromoCode
// return early.
QString PromoRedemptionManager::InputText() const {
  return promoCodeInputField ? promoCodeInputField->property("text").toString() : QString();
}

#include "moc_PromoRedemptionManager.cpp"
