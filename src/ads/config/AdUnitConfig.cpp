#include "ads/config/AdUnitConfig.h"

#include "data/models/AnswerMap.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "framework/server/DictionaryExtensions.h"

AdUnitConfig AdUnitConfig::From(const Json& data) {
  DictionaryExtensions::LogIfMissingKeys(data, "AdUnitConfig::From", {"rewarded", "interstitial", "banner"});
  if (data.is_null()) throw ArgumentNullError("data");
  const AnswerMap map(data);
  AdUnitConfig config;
  config._rewarded = map.Text("rewarded");
  config._interstitial = map.Text("interstitial");
  config._banner = map.Text("banner");
  return config;
}

QString AdUnitConfig::ToString() const {
  return Format("Rewarded: {0}, Interstitial: {1}, Banner: {2}", _rewarded.value_or(""), _interstitial.value_or(""),
                _banner.value_or(""));
}
