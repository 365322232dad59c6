// This game's ad unit ids for each full-screen and banner format, as the reward configuration carries them.
#pragma once

#include <QString>

#include <optional>

#include "engine/core/Json.h"

/// A value. "NA" stands for no ad unit of that format.
class AdUnitConfig {
 public:
  AdUnitConfig() = default;

  /// From "rewarded", "interstitial" and "banner", each a text or absent. A null map throws `ArgumentNullError`.
  static AdUnitConfig From(const Json& data);

  const std::optional<QString>& Rewarded() const { return _rewarded; }
  const std::optional<QString>& Interstitial() const { return _interstitial; }
  const std::optional<QString>& Banner() const { return _banner; }

  QString ToString() const;

  bool operator==(const AdUnitConfig&) const = default;

 private:
  std::optional<QString> _rewarded;
  std::optional<QString> _interstitial;
  std::optional<QString> _banner;
};
