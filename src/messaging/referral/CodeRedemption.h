// What the referral link, the referral panel and the Discord verification share: one call of the code function and
// an alert that the caller may wait on.
#pragma once

#include "engine/tasks/Task.h"
#include "messaging/referral/PromoRedemptionManager.h"
#include "shell/alerts/Alert.h"

namespace CodeRedemption {

Task<std::shared_ptr<PromoRedemptionManager::IPromoResponse>> Redeem(QString code);

/// Shows the alert and ends when it is gone, by its button or otherwise, so that nobody waits on it for good.
Task<> ShowAndWait(Alert alert);

/// Opens the success answer's link, when there is one that the app may open outside.
void OpenActionLink(const QString& link, const QString& line);

}  // namespace CodeRedemption
