/*
 * Stores each switch that the app sets, then sends the call through Record, which journals it and
 * emits changed, even when the value is the same as before.
 */
#include "local/ads/LocalAdNetworkSettings.h"

namespace {

QString Shown(const std::optional<bool>& value) {
  if (!value) return "not set";
  return *value ? "on" : "off";
}

}  // namespace

void LocalAdNetworkSettings::SetAdvertiserIdCollectionEnabled(bool isEnabled) {
  _collectsAdvertiserId = isEnabled;
  Record("SetAdvertiserIdCollectionEnabled", isEnabled);
}

void LocalAdNetworkSettings::SetAutoLogAppEventsEnabled(bool isEnabled) {
  _logsAppEvents = isEnabled;
  Record("SetAutoLogAppEventsEnabled", isEnabled);
}

void LocalAdNetworkSettings::SetDataProcessingOptions(const QStringList& options) {
  _dataProcessingOptions = options;
  // Starting from an explicit array makes an empty list reach the journal as [] and not as null.
  Json values = Json::array();
  for (const auto& option : options) values.push_back(option);
  Record("SetDataProcessingOptions", values);
}

QStringList LocalAdNetworkSettings::Lines() const {
  return {"Advertiser id collection: " + Shown(_collectsAdvertiserId), "Automatic app events: " + Shown(_logsAppEvents),
          "Data processing: " + (_dataProcessingOptions.isEmpty() ? "none" : _dataProcessingOptions.join(", "))};
}

// The setters store their value before they call this, so a slot on changed already reads the new
// one from Lines.
void LocalAdNetworkSettings::Record(const char* call, const Json& value) {
  _journal.Record("ad_call", {{"sdk", "network_settings"}, {"call", call}, {"value", value}});
  emit changed();
}

#include "moc_LocalAdNetworkSettings.cpp"
