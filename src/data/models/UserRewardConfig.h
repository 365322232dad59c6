// The signed-in player's reward state as the server last reported it.
#pragma once

#include "ads/config/AdUnitConfig.h"
#include "backend/auth/UserSnapshot.h"
#include "backend/functions/CallableResult.h"
#include "data/models/QuestConfig.h"
#include "data/models/StreakConfig.h"
#include "data/models/UserProfile.h"

/// Immutable apart from the shown balance, and replaced whole by every newer answer. Times are milliseconds since
/// 1970 in UTC; absent texts are absent, not empty.
class UserRewardConfig {
 public:
  /// Throws for a malformed answer; never returns a partial configuration.
  static std::shared_ptr<UserRewardConfig> From(const std::optional<Auth::UserSnapshot>& requestingUser,
                                                const std::optional<CallableResult>& result);

  /// The user that the configuration was requested for.
  const Auth::UserSnapshot& User() const;
  int PartyPower() const { return _partyPower; }
  /// 0 or less: no reward quote.
  int NextReward() const { return _nextReward; }
  int MaxPartyPower() const { return _maxPartyPower; }
  /// The reward period's maximum is earned: play waits for the next period.
  bool HasEarnedMaxLoyaltyPoints() const { return _hasEarnedMaxLoyaltyPoints; }
  qint64 LastRewardPeriodResetAt() const { return _lastRewardPeriodResetAt; }
  qint64 NextRewardPeriodResetAt() const { return _nextRewardPeriodResetAt; }
  bool SurveysEnabled() const { return _surveysEnabled; }
  /// 1 means none, 0 none to show.
  float Multiplier() const;
  qint64 MultiplierExpiresAt() const { return _multiplierExpiresAt; }
  int ZorvoPoints() const;
  /// The reward display writes the balance that it shows.
  void SetZorvoPoints(int points);
  /// Preformatted by the server.
  const std::optional<QString>& ZorvoPointsQRVValue() const { return _zorvoPointsQRVValue; }
  const std::optional<QString>& ZorvoPointsUSDValue() const { return _zorvoPointsUSDValue; }
  double TermsAgreedAt() const { return _termsAgreedAt; }
  const std::optional<QString>& TermsVersion() const { return _termsVersion; }
  bool IsRatingAvailable() const { return _isRatingAvailable; }
  const std::optional<QString>& FollowNetwork() const { return _followNetwork; }
  int FollowZorvoReward() const { return _followZorvoReward; }
  /// A follow reward granted and not shown yet.
  const std::optional<QString>& NotifyRewardFollowNetwork() const { return _notifyRewardFollowNetwork; }
  int NotifyRewardFollowZorvoReward() const { return _notifyRewardFollowZorvoReward; }
  int CreatorPoints() const { return _creatorPoints; }
  int TimeUntilNextRewardSeconds() const { return _timeUntilNextRewardSeconds; }
  int TimeUntilNextAdSeconds() const { return _timeUntilNextAdSeconds; }
  const AdUnitConfig& AdUnits() const { return _adUnits; }
  /// The notification-centre block as received; null when absent.
  const Json& NotificationCenterData() const { return _notificationCenterData; }
  bool HasNewMessages() const { return _hasNewMessages; }
  /// Whether the signed-in user was a guest when the answer was parsed.
  bool IsLimitedAccount() const { return _isLimitedAccount; }
  /// Null when the answer had none.
  const std::shared_ptr<const UserProfile>& Profile() const { return _profile; }
  const std::shared_ptr<const ::QuestConfig>& QuestConfig() const { return _questConfig; }
  const std::shared_ptr<const ::StreakConfig>& StreakConfig() const { return _streakConfig; }
  double B3Balance() const { return _b3Balance; }

  /// The notification centre's "popupMessages": null when absent. Throws `InvalidCastError` when it is no map.
  const Json& PopupMessages() const;
  bool HasPopupMessages() const;
  /// At most three decimals, without trailing zeros: 1.5, 2, 1.235.
  static QString GetFormattedMultiplier(float multiplier);
  QString FormattedMultiplier() const { return GetFormattedMultiplier(_multiplier); }
  /// Whether the configuration still belongs to the signed-in user.
  bool IsForCurrentUser() const;
  /// For log lines.
  QString ToString() const;

 private:
  UserRewardConfig() = default;

  Auth::UserSnapshot _user;
  int _partyPower = 0;
  int _nextReward = 0;
  int _maxPartyPower = 0;
  bool _hasEarnedMaxLoyaltyPoints = false;
  qint64 _lastRewardPeriodResetAt = 0;
  qint64 _nextRewardPeriodResetAt = 0;
  bool _surveysEnabled = false;
  float _multiplier = 0;
  qint64 _multiplierExpiresAt = 0;
  int _zorvoPoints = 0;
  std::optional<QString> _zorvoPointsQRVValue;
  std::optional<QString> _zorvoPointsUSDValue;
  double _termsAgreedAt = 0;
  std::optional<QString> _termsVersion;
  bool _isRatingAvailable = false;
  std::optional<QString> _followNetwork;
  int _followZorvoReward = 0;
  std::optional<QString> _notifyRewardFollowNetwork;
  int _notifyRewardFollowZorvoReward = 0;
  int _creatorPoints = 0;
  int _timeUntilNextRewardSeconds = 0;
  int _timeUntilNextAdSeconds = 0;
  AdUnitConfig _adUnits;
  Json _notificationCenterData;
  bool _hasNewMessages = false;
  bool _isLimitedAccount = false;
  std::shared_ptr<const UserProfile> _profile;
  std::shared_ptr<const ::QuestConfig> _questConfig;
  std::shared_ptr<const ::StreakConfig> _streakConfig;
  double _b3Balance = 0;
};
