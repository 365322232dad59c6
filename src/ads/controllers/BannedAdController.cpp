#include "ads/controllers/BannedAdController.h"

#include "framework/logging/ULog.h"

namespace {

void Nothing() {}
void NothingOf(int /*inProgress*/) {}

}  // namespace

BannedAdController::BannedAdController(const AdUnitConfig& adUnits, AdType adType)
    : AdController(adUnits, AdType::Banned, NothingOf, Nothing, Nothing), _adType(adType) {
  SetState(ControllerState::Ready);
}

bool BannedAdController::Show(const QString& /*customData*/) {
  Log.Log("do not show " + NameOf(_adType) + " ad, ID is NA");
  ULog::LogEvent("ad_id_is_na", {{"ad_type", NameOf(_adType)}});
  return false;
}
