// The dashboard's follow-for-reward feature: the button of the network that the server offers, the confirmation
// before the player leaves for its page, the report of the follow, and the thank-you window with its count-up once
// the server has granted the reward.
#pragma once

#include <QQmlListProperty>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "engine/core/Lifetime.h"
#include "engine/input/AbstractButton.h"
#include "framework/lifetime/SingleInstance.h"
#include "messaging/follow/FollowButton.h"
#include "messaging/follow/FollowButtonMedia.h"
#include "messaging/follow/FollowNetwork.h"
#include "shell/sound/SoundCues.h"
#include "ui/widgets/CoinFlyAnimation.h"

class UserRewardConfig;

/// The dashboard drives it: `SetUpPoints`, `CheckForReward` and `CheckForMedia` at the end of each set-up, and
/// `ShowReward` with `CheckForReward` when a configuration arrives with a reward to announce.
class FollowButtonManager : public SingleInstance<FollowButtonManager> {
  Q_OBJECT
  QML_ELEMENT
  /// The thank-you window, with its title, amount, button and sound.
  Q_PROPERTY(QQuickItem* rewardWindow MEMBER rewardWindow)
  Q_PROPERTY(QQuickItem* rewardTitle MEMBER rewardTitle)
  Q_PROPERTY(QQuickItem* rewardAmount MEMBER rewardAmount)
  Q_PROPERTY(AbstractButton* rewardButton MEMBER rewardButton)
  Q_PROPERTY(PlayAudio* rewardSound MEMBER rewardSound)
  /// The button, hidden while no network is on offer.
  Q_PROPERTY(FollowButton* followButton MEMBER followButton)
  /// The confirmation before the player leaves the app, with its parts.
  Q_PROPERTY(QQuickItem* alertWindow MEMBER alertWindow)
  Q_PROPERTY(QQuickItem* alertIcon MEMBER alertIcon)
  /// Its `color` gets the network's colour.
  Q_PROPERTY(QQuickItem* alertFill MEMBER alertFill)
  Q_PROPERTY(QQuickItem* alertAmount MEMBER alertAmount)
  Q_PROPERTY(QQuickItem* alertMessage MEMBER alertMessage)
  Q_PROPERTY(QQuickItem* alertBanner MEMBER alertBanner)
  Q_PROPERTY(AbstractButton* alertOpenButton MEMBER alertOpenButton)
  /// The dashboard's balance text, which counts up to the rewarded balance.
  Q_PROPERTY(QQuickItem* numPoints MEMBER NumPoints)
  Q_PROPERTY(QQuickItem* loadScreen MEMBER loadScreen)
  Q_PROPERTY(CoinFlyAnimation* coinAnimation MEMBER coinAnimation)
  /// Per second the count moves by this share of its whole distance.
  Q_PROPERTY(double animationTime MEMBER AnimationTime)
  Q_PROPERTY(QQmlListProperty<FollowButtonMedia> medias READ MediasList)
  Q_PROPERTY(bool rewardWindowVisible READ RewardWindowVisible NOTIFY rewardWindowVisibleChanged)

 public:
  using Media = FollowButtonMedia;

  static constexpr auto UserFollowedFunc = "userFollowed";
  static constexpr auto UserNotifiedOfFollowRewardFunc = "userNotifiedOfFollowReward";
  /// The balance before the follow reward, from which the dashboard counts up.
  static constexpr auto kCurrentPointsPref = "CurrentPoints";
  static constexpr auto kFollowClickEvent = "follow_button_click";

  QPointer<QQuickItem> rewardWindow;
  QPointer<QQuickItem> rewardTitle;
  QPointer<QQuickItem> rewardAmount;
  QPointer<AbstractButton> rewardButton;
  QPointer<PlayAudio> rewardSound;
  QPointer<FollowButton> followButton;
  QPointer<QQuickItem> alertWindow;
  QPointer<QQuickItem> alertIcon;
  QPointer<QQuickItem> alertFill;
  QPointer<QQuickItem> alertAmount;
  QPointer<QQuickItem> alertMessage;
  QPointer<QQuickItem> alertBanner;
  QPointer<AbstractButton> alertOpenButton;
  QPointer<QQuickItem> NumPoints;
  QPointer<QQuickItem> loadScreen;
  QPointer<CoinFlyAnimation> coinAnimation;
  double AnimationTime = 0.6;
  QList<QPointer<Media>> medias;

  /// A reward that the server granted and the player has not seen.
  static bool HasRewardToAnnounce(const UserRewardConfig& config);
  /// Lower case with a capital first letter; empty stays empty.
  static QString FormatNetworkName(const QString& network);

  /// Each works on the configuration given, or without one on the cached one or a fetch.
  void SetUpPoints(std::shared_ptr<UserRewardConfig> userReward = {});
  void CheckForReward(std::shared_ptr<UserRewardConfig> userReward = {});
  void CheckForMedia(std::shared_ptr<UserRewardConfig> userReward = {});

  void Initialize();
  Q_INVOKABLE void Reset();
  void PopUpMessage(const QString& url);

  bool ShowReward() const { return _showReward; }
  void SetShowReward(bool showReward) { _showReward = showReward; }
  double CurrentNumber() const { return _currentNumber; }
  void SetCurrentNumber(double currentNumber) { _currentNumber = currentNumber; }
  bool LockButton() const { return _lockButton; }
  bool RewardWindowVisible() const;
  const FollowNetwork& CurrentNetwork() const { return _currentNetwork; }

 signals:
  void rewardWindowVisibleChanged();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  QQmlListProperty<Media> MediasList();

  Task<> SetUpPointsAsync(std::shared_ptr<UserRewardConfig> userReward);
  Task<> CheckForRewardAsync(std::shared_ptr<UserRewardConfig> userReward);
  Task<> CheckForMediaAsync(std::shared_ptr<UserRewardConfig> userReward);
  Task<> CallUserFollowed();
  Task<> AcknowledgeReward();
  Task<std::shared_ptr<UserRewardConfig>> FetchConfig(bool force);
  void OpenFollowPage(const QString& url);
  void ShowFollowFailure();
  void SetRewardWindowVisible(bool visible);
  void SetLoadScreenVisible(bool visible);
  void HideAlertWindow(const QString& reason);
  void Unlock(Auth::IProxyUser& newUser);
  void OnUserIdentityChanged(Auth::IProxyUser& user);
  void AdvancePoints();
  /// The match of `network` in `medias`: the first, or with `last` the last.
  const Media* MediaOf(const QString& network, bool last) const;
  bool IsStopped() const;

  double InitialNumber = 0;
  double _currentNumber = 0;
  bool _showReward = false;
  bool _lockButton = false;
  std::shared_ptr<UserRewardConfig> _userReward;
  FollowNetwork _currentNetwork;
  std::optional<Auth::UserSnapshot> _userSnapshot;
  double _desiredNumber = 0;
  bool _pointsChanging = false;
  bool _checkMedia = false;
  bool _rewardShown = false;
  /// The listening for the identity change that ends the follow lock.
  Lifetime _unlockListening;
};
