/*
 * Sends a code to the backend function under the key "buid", lets a coroutine wait for an alert's
 * dismissal, and hands an answer's link to the system only after the openable check.
 */
#include "messaging/referral/CodeRedemption.h"

#include "backend/functions/CloudFunctions.h"
#include "engine/tasks/TaskSource.h"
#include "framework/logging/ULog.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/UrlOpener.h"

namespace CodeRedemption {

Task<std::shared_ptr<PromoRedemptionManager::IPromoResponse>> Redeem(QString code) {
  co_return co_await CloudFunctions::CallHttpsFunctionAsync<PromoRedemptionManager::PromoResponse>(
      PromoRedemptionManager::PROMO_REDEMPTION_FUNC, std::make_shared<Json>(Json{{"buid", code}}));
}

Task<> ShowAndWait(Alert alert) {
  // The dismiss callback holds a copy of this source, and completing that copy ends the wait
  // below.
  const TaskSource<> closed;
  alert.SetOnDismiss(Owner::App(), [closed] { closed.SetResult(); }).Show();
  co_await closed.GetTask();
}

void OpenActionLink(const QString& link, const QString& line) {
  // A success without a link is normal, so it leaves no log line.
  if (link.isEmpty()) return;
  ULog::Log(line);
  // The server's text could otherwise name a local file, or a scheme that starts something on the device.
  const QUrl url(link);
  if (!OpenableUrl::IsOpenable(url)) return ULog::LogWarning("will not open '" + DeepLinkInfo::ForLog(link) + "'");
  UrlOpener::Get().OpenUrl(url);
}

}  // namespace CodeRedemption
