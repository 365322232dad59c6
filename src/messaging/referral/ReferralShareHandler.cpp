/*
 * Takes the referral link out of the page's message and passes it, behind a fixed text, to the
 * share sheet.
 */
#include "messaging/referral/ReferralShareHandler.h"

#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "messaging/links/DeepLinkInfo.h"
#include "platform/ShareSheet.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<ReferralShareHandler>();
  return log;
}

}  // namespace

Task<bool> ReferralShareHandler::HandleAction(DeepLinkInfo, EventArgsPtr) {
  throw NotImplementedError("sharing a referral link is a page action only");
}

Task<bool> ReferralShareHandler::HandleAction(QString, Json message, std::shared_ptr<const ReferralArgs>) {
  // A message that is no object gets the end iterator, so it fails the next test like an object
  // without the key.
  const auto url = message.is_object() ? message.find(kREFERRAL_URL_KEY) : message.end();
  // The end test must come first, because the end iterator may not be dereferenced.
  if (url != message.end() && url->is_string()) {
    ShareReferralUrl(url->get<QString>());
  } else {
    Log().LogError("missing valid referralUrl key");
  }
  co_return true;
}

void ReferralShareHandler::ShareReferralUrl(const QString& referralUrl) {
  // A referral link carries no redeemable secret of this player's, but its code still stays out of the log.
  ULog::LogLong("ReferralShareHandler: ShareReferralUrl called with referralUrl: " + DeepLinkInfo::ForLog(referralUrl));
  // An empty string passes the caller's type check, so {"referralUrl": ""} stops here and no sheet
  // opens.
  if (referralUrl.isEmpty()) return;
  ShareSheet::Get().ShareText(kSHARE_TEXT + referralUrl, kSHARE_TITLE);
}

#include "moc_ReferralShareHandler.cpp"
