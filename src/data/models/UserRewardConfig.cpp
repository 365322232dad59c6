/*
 * Parses the server's reward answer into one configuration for the user who asked, and formats the
 * multiplier for display. From reads the blocks that have their own types first (ad unit ids,
 * profile, streak, quests), then fills the plain fields. The object stays tied to the requesting
 * user through a stored snapshot, which IsForCurrentUser compares with whoever is signed in. After
 * From, only SetZorvoPoints changes it. GetFormattedMultiplier works on decimal digit text and
 * leaves the rounding to RoundedDigits.
 */
#include "data/models/UserRewardConfig.h"

#include <QStringList>

#include <cmath>

#include "backend/auth/IProxyUser.h"
#include "data/models/AnswerMap.h"
#include "engine/core/Text.h"

namespace {

constexpr int kMultiplierDecimals = 3;
/// A single-precision number is written from this many significant digits.
constexpr int kFloatDigits = 7;

AnswerMap MapOf(const CallableResult& result) {
  if (result.Data.is_null()) {
    throw ArgumentError("UserRewardConfig::From: result has no data, or it was not the expected type");
  }
  return AnswerMap(result.Data);
}

// The ad unit block is mandatory; without it the whole answer is rejected.
const Json& AdUnitIdsOf(const AnswerMap& answer) {
  const auto adUnits = answer.Map("adUnitIdList");
  if (!adUnits) throw ArgumentError("UserRewardConfig::From: result is missing ad unit ids");
  return adUnits->Raw();
}

/// Rounds a decimal digit text of the magnitude half away from zero, at a number of decimals.
std::string RoundedDigits(std::string integer, std::string fraction, int decimals) {
  if (std::ssize(fraction) > decimals) {
    // The first dropped digit alone decides: "2345" at three decimals goes up to "235", "2344"
    // down to "234".
    const bool up = fraction[decimals] >= '5';
    fraction.resize(decimals);
    if (up) {
      // Integer and fraction are joined so that a carry can cross the point. For "9" and "9995"
      // the digits "9999" become "0000", a "1" is put in front, and "10000" splits into "10" and
      // "000".
      std::string all = integer + fraction;
      auto it = all.rbegin();
      for (; it != all.rend() && *it == '9'; ++it) *it = '0';
      if (it == all.rend()) {
        all.insert(all.begin(), '1');
      } else {
        ++*it;
      }
      // Split from the end, because the carry may have added a digit to the integer part.
      integer = all.substr(0, all.size() - decimals);
      fraction = all.substr(all.size() - decimals);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // With all trailing zeros gone the point goes too, so "2" and "000" give "2".
  return fraction.empty() ? integer : integer + "." + fraction;
}

}  // namespace

std::shared_ptr<UserRewardConfig> UserRewardConfig::From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                         const std::optional<CallableResult>& result) {
  if (!requestingUser) throw ArgumentNullError("requestingUser");
  if (!result) throw ArgumentNullError("result");
  const AnswerMap answer = MapOf(*result);
  const Json& adUnitIds = AdUnitIdsOf(answer);
  // The check matters: without a "profile" entry, UserProfile::From would take the whole answer
  // for the profile. A malformed profile throws and fails the configuration as well.
  std::shared_ptr<const UserProfile> profile = answer.Has("profile") ? UserProfile::From(answer.Raw()) : nullptr;
  std::shared_ptr<const ::StreakConfig> streak = ::StreakConfig::From(answer.Raw());
  std::shared_ptr<const ::QuestConfig> quests = ::QuestConfig::From(answer.Raw());

  auto config = std::shared_ptr<UserRewardConfig>(new UserRewardConfig());
  config->_user = *requestingUser;
  config->_partyPower = answer.Lenient<int>("partyPower");
  config->_nextReward = answer.Lenient<int>("nextReward");
  config->_maxPartyPower = answer.Lenient<int>("maxPartyPower");
  config->_lastRewardPeriodResetAt = answer.Lenient<qint64>("lastRewardPeriodResetAt");
  config->_nextRewardPeriodResetAt = answer.Lenient<qint64>("nextRewardPeriodResetAt");
  config->_hasEarnedMaxLoyaltyPoints = answer.Lenient<bool>("hasEarnedMaxLoyaltyPoints");
  config->_surveysEnabled = answer.Lenient<bool>("surveysEnabled");
  config->_multiplier = answer.Lenient<float>("multiplier");
  config->_multiplierExpiresAt = answer.Lenient<qint64>("multiplierExpiresAt");
  config->_zorvoPoints = answer.Lenient<int>("zorvoPoints");
  config->_zorvoPointsQRVValue = answer.Text("zorvoPointsQRVValue");
  config->_zorvoPointsUSDValue = answer.Text("zorvoPointsUSDValue");
  // Read as a 64-bit integer, then kept as a double, which holds whole numbers exactly up to 2^53,
  // far beyond present-day millisecond times.
  config->_termsAgreedAt = static_cast<double>(answer.Lenient<qint64>("termsAgreedAt"));
  config->_termsVersion = answer.Text("termsVersion");
  config->_isRatingAvailable = answer.Lenient<bool>("isRatingAvailable");
  config->_followNetwork = answer.Text("followNetwork");
  config->_followZorvoReward = answer.Lenient<int>("followZorvoReward");
  config->_notifyRewardFollowNetwork = answer.Text("notifyRewardFollowNetwork");
  config->_notifyRewardFollowZorvoReward = answer.Lenient<int>("notifyRewardFollowZorvoReward");
  config->_creatorPoints = answer.Lenient<int>("creatorPoints");
  config->_timeUntilNextRewardSeconds = answer.Lenient<int>("timeUntilNextRewardSeconds");
  config->_timeUntilNextAdSeconds = answer.Lenient<int>("timeUntilNextAdSeconds");
  config->_adUnits = AdUnitConfig::From(adUnitIds);
  // Without the block the field stays null, which HasPopupMessages and PopupMessages treat as no
  // messages.
  if (const auto center = answer.Map("notificationCenter")) config->_notificationCenterData = center->Raw();
  config->_hasNewMessages = answer.Lenient<bool>("newMessages");
  // Taken from the user signed in at this moment, not from the answer or requestingUser, and not
  // refreshed afterwards.
  config->_isLimitedAccount = Auth::User().IsLimitedAccount();
  config->_profile = std::move(profile);
  config->_questConfig = std::move(quests);
  config->_streakConfig = std::move(streak);
  config->_b3Balance = answer.Lenient<double>("b3Balance");
  return config;
}

const Auth::UserSnapshot& UserRewardConfig::User() const {
  return _user;
}

float UserRewardConfig::Multiplier() const {
  return _multiplier;
}

int UserRewardConfig::ZorvoPoints() const {
  return _zorvoPoints;
}

// Only the number changes; the preformatted QRV and USD texts keep the values of the answer.
void UserRewardConfig::SetZorvoPoints(int points) {
  _zorvoPoints = points;
}

const Json& UserRewardConfig::PopupMessages() const {
  // Static because the method returns a reference, which must outlive the call.
  static const Json kAbsent;
  if (!_notificationCenterData.is_object()) return kAbsent;
  const auto messages = AnswerMap(_notificationCenterData).Map("popupMessages");
  return messages ? messages->Raw() : kAbsent;
}

bool UserRewardConfig::HasPopupMessages() const {
  if (_notificationCenterData.is_null()) return false;
  const Json& messages = PopupMessages();
  // An empty "popupMessages" map counts as no messages, just like an absent one.
  return messages.is_object() && !messages.empty();
}

QString UserRewardConfig::GetFormattedMultiplier(float multiplier) {
  // These must be handled first: their text has no exponent, so the parsing below would find no
  // "e".
  if (std::isnan(multiplier)) return "NaN";
  if (std::isinf(multiplier)) return multiplier > 0 ? "Infinity" : "-Infinity";
  // The significant digits of the single-precision number, then the point moved by the exponent.
  const std::string scientific = fmt::format("{:.{}e}", std::abs(multiplier), kFloatDigits - 1);
  const auto exponentAt = scientific.find('e');
  const std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
  // Counts the digits that stand before the point. 1.2345 is written "1.234500e+00", so the count
  // is 1 and the digits split into "1" and "234500", which round to 1.235.
  const int point = std::stoi(scientific.substr(exponentAt + 1)) + 1;
  std::string integer;
  std::string fraction;
  // For 0.05 the exponent is -2 and the count -1, so one zero goes before the digits and the
  // result is "0.05".
  if (point <= 0) {
    integer = "0";
    fraction = std::string(-point, '0') + digits;
  } else if (point >= std::ssize(digits)) {
    // Zeros fill the places beyond the seven known digits: 12345678 has the digits "1234568" and a
    // count of 8, and becomes "12345680".
    integer = digits + std::string(point - digits.size(), '0');
  } else {
    integer = digits.substr(0, point);
    fraction = digits.substr(point);
  }
  const std::string magnitude = RoundedDigits(integer, fraction, kMultiplierDecimals);
  // The sign was set aside so that rounding works on the magnitude. It is not put back when
  // nothing is left: -0.0004 gives "0", not "-0".
  const bool isZero = magnitude.find_first_not_of("0.") == std::string::npos;
  return QString::fromStdString((multiplier < 0 && !isZero ? "-" : "") + magnitude);
}

bool UserRewardConfig::IsForCurrentUser() const {
  // Asked anew on each call, so the answer changes as soon as another user signs in.
  return Auth::User().IsSame(&_user);
}

QString UserRewardConfig::ToString() const {
  // Absent and empty texts look the same in the log line. The profile, streak, quests and
  // notification block are left out of it.
  const auto text = [](const std::optional<QString>& value) { return value.value_or(""); };
  const QStringList fields{
      Format("PartyPower: {0}", _partyPower),
      Format("NextReward: {0}", _nextReward),
      Format("MaxPartyPower: {0}", _maxPartyPower),
      Format("HasEarnedMaxLoyaltyPoints: {0}", _hasEarnedMaxLoyaltyPoints),
      Format("LastRewardPeriodResetAt: {0}", _lastRewardPeriodResetAt),
      Format("NextRewardPeriodResetAt: {0}", _nextRewardPeriodResetAt),
      Format("SurveysEnabled: {0}", _surveysEnabled),
      Format("Multiplier: {0}", _multiplier),
      Format("MultiplierExpiresAt: {0}", _multiplierExpiresAt),
      Format("ZorvoPoints: {0}", _zorvoPoints),
      Format("ZorvoPointsQRVValue: {0}", text(_zorvoPointsQRVValue)),
      Format("ZorvoPointsUSDValue: {0}", text(_zorvoPointsUSDValue)),
      Format("TermsAgreedAt: {0}", _termsAgreedAt),
      Format("TermsVersion: {0}", text(_termsVersion)),
      Format("IsRatingAvailable: {0}", _isRatingAvailable),
      Format("FollowNetwork: {0}", text(_followNetwork)),
      Format("FollowZorvoReward: {0}", _followZorvoReward),
      Format("NotifyRewardFollowNetwork: {0}", text(_notifyRewardFollowNetwork)),
      Format("NotifyRewardFollowZorvoReward: {0}", _notifyRewardFollowZorvoReward),
      Format("AdUnits: {0}", _adUnits.ToString()),
  };
  return fields.join(", ");
}
