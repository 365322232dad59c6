#include "data/models/CrossPromotionFile.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "framework/server/DictionaryExtensions.h"

namespace {

QString TextOrEmpty(const Json& map, const char* key) {
  const auto value = map.find(key);
  return value != map.end() && value->is_string() ? value->get<QString>() : QString("");
}

}  // namespace

CrossPromotionFile::CrossPromotionFile(std::optional<QString> url, std::optional<QString> bundleId,
                                       std::optional<QString> landingUrl)
    : _url(std::move(url)), _bundleId(std::move(bundleId)), _landingUrl(std::move(landingUrl)) {
  if (!_url) throw ArgumentNullError("url");
  if (!_bundleId) throw ArgumentNullError("bundleId");
  if (!_landingUrl) throw ArgumentNullError("landingUrl");
}

const CrossPromotionFile& CrossPromotionFile::Empty() {
  static const CrossPromotionFile empty;
  return empty;
}

CrossPromotionFile CrossPromotionFile::From(const Json& data) {
  if (data.is_null()) return Empty();
  const auto complain = [](const QString& missing) {
    Console::Error("CrossPromotionFile has missing keys: " + missing);
  };
  DictionaryExtensions::CheckHasKeys(data, complain, {"url", "bundleid", "landingurl"});
  return {TextOrEmpty(data, "url"), TextOrEmpty(data, "bundleid"), TextOrEmpty(data, "landingurl")};
}

bool CrossPromotionFile::IsEmpty() const {
  return _url.value_or("").isEmpty() || _bundleId.value_or("").isEmpty() || _landingUrl.value_or("").isEmpty();
}

QString CrossPromotionFile::ToString() const {
  return "Url: " + _url.value_or("") + ", BundleId: " + _bundleId.value_or("") +
         ", LandingUrl: " + _landingUrl.value_or("");
}
