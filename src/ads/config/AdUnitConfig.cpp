/*
 * Holds three optional ad unit ids and carries them between the server's answer, the preferences
 * and the log. An absent id is written to the preferences as the empty text, so a set with a gap
 * does not compare equal to its own copy after Save and Load. Logging a set through ToString also
 * reads the current user, which makes Save depend on Auth.
 */
#include "ads/config/AdUnitConfig.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/models/AnswerMap.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"
#include "ui/extensions/StringExtensions.h"

namespace {

constexpr auto kRewardedKey = "lastRewardedAdUnitId";
constexpr auto kInterstitialKey = "lastInterstitialAdUnitId";
constexpr auto kBannerKey = "lastBannerAdUnitId";

// Blanks are not trimmed here, so an id of one space passes as present.
bool IsAbsentOrEmpty(const AdUnitConfig::Id& id) {
  return !id || id->isEmpty();
}

// An absent id is not "NA", so a single gap makes AreAllNA false.
bool IsNA(const AdUnitConfig::Id& id) {
  return id && StringExtensions::IsNA(*id);
}

}  // namespace

const AdUnitConfig AdUnitConfig::Empty{QString(), QString(), QString()};
const AdUnitConfig AdUnitConfig::AllNa{"NA", "NA", "NA"};

AdUnitConfig::AdUnitConfig(Id rewarded, Id interstitial, Id banner)
    : _rewarded(std::move(rewarded)), _interstitial(std::move(interstitial)), _banner(std::move(banner)) {}

AdUnitConfig AdUnitConfig::From(const Json& data) {
  DictionaryExtensions::LogIfMissingKeys(data, "AdUnitConfig::From", {"rewarded", "interstitial", "banner"});
  if (data.is_null()) throw ArgumentNullError("data");
  const AnswerMap map(data);
  return {map.Text("rewarded"), map.Text("interstitial"), map.Text("banner")};
}

AdUnitConfig AdUnitConfig::Load() {
  const AdUnitConfig stored(Preferences::GetString(kRewardedKey), Preferences::GetString(kInterstitialKey),
                            Preferences::GetString(kBannerKey));
  // The check only picks the log line; an incomplete set is returned as it is, and callers have to
  // test IsEmpty themselves.
  if (stored.IsEmpty()) {
    ULog::LogVerbose("AdUnitInfo: no ad unit info is in prefs.");
  } else {
    ULog::LogVerbose(Format("AdUnitInfo: Loaded ad unit info from prefs: {0}", stored.ToString()));
  }
  return stored;
}

void AdUnitConfig::Save() const {
  Preferences::SetString(kRewardedKey, _rewarded.value_or(QString()));
  Preferences::SetString(kInterstitialKey, _interstitial.value_or(QString()));
  Preferences::SetString(kBannerKey, _banner.value_or(QString()));
  Preferences::Save();
  ULog::LogVerbose("AdUnitInfo: Saved ad unit ids to prefs " + ToString());
}

bool AdUnitConfig::IsEmpty() const {
  // One bad slot is enough. Rewarded "r", interstitial of two blanks and banner "b" count as
  // empty, because only the interstitial id is trimmed. "NA" is a text like any other here, so
  // AllNa is not empty.
  return IsAbsentOrEmpty(_rewarded) || !_interstitial || _interstitial->trimmed().isEmpty() || IsAbsentOrEmpty(_banner);
}

bool AdUnitConfig::AreAllNA() const {
  return IsNA(_rewarded) && IsNA(_interstitial) && IsNA(_banner);
}

// The commas stay when an id is absent, so positions hold: "r", absent, "b" gives "r,,b".
QString AdUnitConfig::ToShortString() const {
  return Format("{0},{1},{2}", _rewarded.value_or(QString()), _interstitial.value_or(QString()),
                _banner.value_or(QString()));
}

QString AdUnitConfig::ToString() const {
  // The banner's quote stays open: log readers match the line as it has always been written.
  const QString ids =
      Format("AdUnitIds: Rewarded '{0}', Interstitial '{1}', Banner '{2}", _rewarded.value_or(QString()),
             _interstitial.value_or(QString()), _banner.value_or(QString()));
  if (EnvironmentHelper::IsLimitedAccountEnabled()) {
    return ids + Format(", Limited: {0}", Auth::User().IsLimitedAccount());
  }
  return ids + Format(", Signed in: {0}", Auth::User().IsAuthenticated());
}
