// One downloadable asset of the cross-promotion feed: where to fetch it, the app it shows, and where it leads.
#pragma once

#include <QString>

#include <optional>

#include "engine/core/Json.h"

/// A value. `From` never leaves a field absent; only `Empty` has them absent.
class CrossPromotionFile {
 public:
  /// All three fields absent.
  static const CrossPromotionFile& Empty();
  /// `Empty` for a null map. A missing value, or one that is no text, reads as empty text. The keys are lower case.
  static CrossPromotionFile From(const Json& data);

  const std::optional<QString>& Url() const { return _url; }
  const std::optional<QString>& BundleId() const { return _bundleId; }
  /// The store or landing page, for when the app is not installed.
  const std::optional<QString>& LandingUrl() const { return _landingUrl; }

  /// Some field is absent or empty: the feed drops such files.
  bool IsEmpty() const;
  QString ToString() const;

  bool operator==(const CrossPromotionFile&) const = default;

 private:
  CrossPromotionFile() = default;
  /// Throws `ArgumentNullError` for an absent field.
  CrossPromotionFile(std::optional<QString> url, std::optional<QString> bundleId, std::optional<QString> landingUrl);

  std::optional<QString> _url;
  std::optional<QString> _bundleId;
  std::optional<QString> _landingUrl;
};
