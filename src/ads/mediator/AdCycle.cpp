/*
 * A percentage is turned into a repeating list of slots, and a position moves around that list.
 * The rate comes from the remote settings or, until they are ready, from preferences, where each
 * build stores it again. A build picks every slot greedily from the counts so far, then draws a
 * random start. `Next` and `Back` only move the position, so the mix changes only with a rebuild.
 */
#include "ads/mediator/AdCycle.h"

#include <QStringList>

#include "backend/remote_config/RemoteConfig.h"
#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/Fraction.h"
#include "framework/logging/ULogPrefixer.h"

namespace {

constexpr float kPercent = 100;

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<AdCycle>();
  return log;
}

/// Only once the remote settings have been fetched; the instance is made when missing.
std::optional<float> ReadyRemoteRate() {
  const RemoteConfig* remoteConfig = RemoteConfig::Instance();
  if (!remoteConfig || !remoteConfig->IsReady()) return std::nullopt;
  return remoteConfig->InterstitialRate();
}

/// The slot that keeps the mix closest to `share` after `placed` slots, `rewarded` of them rewarded. All of it in
/// single precision, as the rate itself is.
AdType NextSlot(float share, int placed, int rewarded) {
  // The two deficits always add up to zero, so a tie means that the mix is exact so far. With a
  // share of 0.25, slot 0 ties and goes to rewarded; slot 1 has deficits of -0.25 and 0.25 and
  // goes to interstitial; slots 2 and 3 go to rewarded, giving R,I,R,R.
  const auto i = static_cast<float>(placed);
  const auto r = static_cast<float>(rewarded);
  const float rewardedDeficit = (1 - share) * i - r;
  const float interstitialDeficit = share * i - (i - r);
  if (Approximately(rewardedDeficit, interstitialDeficit)) {
    // A tie goes to the format that the rate favours; at exactly one half, to rewarded.
    return share > 0.5F ? AdType::Interstitial : AdType::Rewarded;
  }
  return rewardedDeficit >= interstitialDeficit ? AdType::Rewarded : AdType::Interstitial;
}

}  // namespace

AdCycle::AdCycle() : _interstitialRate(Preferences::GetFloat(kInterstitialPercentageKey)) {
  if (const auto remoteRate = ReadyRemoteRate()) {
    _interstitialRate = *remoteRate;
  } else {
    Log().LogVerbose(Format("creating cycle using stored rate {0:.2f}", _interstitialRate / kPercent));
  }
  CreateCycle();
}

void AdCycle::CreateCycle() {
  _cycle.clear();
  // Stored at every build, so that the next construction has a rate to start from if the remote
  // settings are not ready by then.
  Preferences::SetFloat(kInterstitialPercentageKey, _interstitialRate);
  Preferences::Save();

  const float share = _interstitialRate / kPercent;
  // The denominator is the number of slots: a rate of 25 gives a share of 0.25, and as 1/4 that
  // makes four slots, one of them interstitial.
  const Fraction fraction = Fraction::Parse(share);
  const int length = fraction.Denominator;
  Log().LogVerbose(Format("creating new cycle with params rate={0:.2f},kRew={1},kInter={2}", share,
                          length - fraction.Numerator, fraction.Numerator));
  if (length > kLongCycleLength) Console::Error(Format("cycle length is {0}; this seems awfully high... ", length));

  int rewarded = 0;
  for (int placed = 0; placed < length; ++placed) {
    const AdType slot = NextSlot(share, placed, rewarded);
    if (slot == AdType::Rewarded) ++rewarded;
    _cycle.push_back(slot);
  }

  if (length >= kLongCycleLength) {
    Log().LogVerbose(Format("cycle length is {0}! Interstitial rate: {1:.2f}", length, _interstitialRate));
  } else {
    Log().LogVerbose("Created cycle of " + Labels());
  }
  _position = _cycle.empty() ? 0 : Random::Range(0, static_cast<int>(_cycle.size()));
}

AdType AdCycle::Peek() const {
  if (_cycle.empty()) return AdType::Rewarded;
  return _cycle[_position % _cycle.size()];
}

void AdCycle::Next() {
  if (_cycle.empty()) return;
  _position = (_position + 1) % static_cast<int>(_cycle.size());
  Log().LogVerbose(Format("advanced to ad #{0}; {1} is next", _position, Peek()));
}

void AdCycle::Back() {
  if (_cycle.empty()) return;
  const auto length = static_cast<int>(_cycle.size());
  // Adding the length first keeps the dividend from going negative, as `%` would then give a
  // negative index. From position 0 of four slots, (0 + 4 - 1) % 4 is 3.
  _position = (_position + length - 1) % length;
  Log().LogVerbose(Format("rewind to ad #{0}; {1} is next", _position, Peek()));
}

void AdCycle::RegenerateIfRateChanged() {
  const auto remoteRate = ReadyRemoteRate();
  // Returning here also keeps the current position; a rebuild would move the player to a random
  // slot.
  if (!remoteRate || Approximately(*remoteRate, _interstitialRate)) return;
  Log().LogVerbose("Different rate, start a new cycle!");
  _interstitialRate = *remoteRate;
  CreateCycle();
}

QString AdCycle::Labels() const {
  QStringList labels;
  for (const AdType slot : _cycle) labels << (slot == AdType::Interstitial ? "I" : "R");
  return labels.join(',');
}
