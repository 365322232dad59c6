// This game's ad unit ids for each full-screen and banner format, as the server sends them and the device keeps them.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "engine/core/Json.h"

/// A value. "NA" in a slot means that the game must not show that format; an absent id is neither "NA" nor usable.
class AdUnitConfig {
 public:
  using Id = std::optional<QString>;

  AdUnitConfig() = default;
  AdUnitConfig(Id rewarded, Id interstitial, Id banner);

  /// All three the empty text.
  static const AdUnitConfig Empty;
  /// All three "NA".
  static const AdUnitConfig AllNa;

  /// From "rewarded", "interstitial" and "banner", each a text or absent. A null map throws `ArgumentNullError`.
  static AdUnitConfig From(const Json& data);
  /// The ids stored by the last `Save`, each the empty text when none was.
  static AdUnitConfig Load();
  void Save() const;

  const Id& Rewarded() const { return _rewarded; }
  const Id& Interstitial() const { return _interstitial; }
  const Id& Banner() const { return _banner; }
  /// In the order rewarded, interstitial, banner.
  std::array<Id, 3> Ids() const { return {_rewarded, _interstitial, _banner}; }

  /// A set that cannot start the ads: a missing id, or an interstitial id of blanks.
  bool IsEmpty() const;
  bool AreAllNA() const;

  /// The three ids joined by ",", an absent one as the empty text.
  QString ToShortString() const;
  /// For the log: the ids and the current user's kind of account.
  QString ToString() const;

  bool operator==(const AdUnitConfig&) const = default;

 private:
  Id _rewarded;
  Id _interstitial;
  Id _banner;
};
