/*
 * Stands in for a switched-off format by refusing each show and reporting it under the format it
 * replaces.
 */
#include "ads/controllers/BannedAdController.h"

#include "engine/core/Text.h"
#include "framework/logging/ULog.h"

namespace {

// The base constructor throws on an empty callback, so these do nothing instead.
void Nothing() {}
void NothingOf(int /*inProgress*/) {}

}  // namespace

BannedAdController::BannedAdController(const AdUnitConfig& adUnits, AdType adType)
    : AdController(adUnits, AdType::Banned, NothingOf, Nothing, Nothing), _adType(adType) {
  // Replaces the Idle set by the base constructor, as no load will ever do so.
  SetState(ControllerState::Ready);
}

bool BannedAdController::Show(const QString& /*customData*/) {
  Log.Log("do not show " + EnumName(_adType) + " ad, ID is NA");
  ULog::LogEvent("ad_id_is_na", {{"ad_type", EnumName(_adType)}});
  return false;
}
