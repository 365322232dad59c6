// The ad formats that a controller can stand for; the names are sent as they stand.
#pragma once

#include <QString>

enum class AdType {
  Rewarded,
  Interstitial,
  Banner,
  /// A format switched off by the ad unit id "NA".
  Banned,
};

inline QString NameOf(AdType type) {
  switch (type) {
    case AdType::Rewarded: return "Rewarded";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Banner: return "Banner";
    case AdType::Banned: return "Banned";
  }
  return QString::number(static_cast<int>(type));
}
