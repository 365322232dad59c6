/*
 * Decides whether a play goes without an ad by testing platform, sign-in and the cached points in
 * that order; the first test that settles it wins.
 */
#include "ads/mediator/AdMediatorConfiguration.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "framework/environment/EnvironmentHelper.h"

bool DefaultAdMediatorConfiguration::NextPlayIsFree(QString& reason) {
  reason.clear();
  if (EnvironmentHelper::IsAndroid()) return false;
  if (!Auth::User().IsAuthenticated()) {
    reason = "not authenticated";
    return true;
  }
  if (!UserDataManager::IsCreated()) return false;
  // A config that is not cached yet counts like zero points.
  if (const auto config = UserDataManager::Instance()->GetUserRewardConfigCachedValue();
      config && config->ZorvoPoints() != 0) {
    return false;
  }
  reason = "no zorvo points";
  return true;
}
