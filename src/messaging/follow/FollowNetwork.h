// The outside network that the follow button offers: its name on the server, the reward for following it, and how
// the button shows it.
#pragma once

#include <QColor>
#include <QString>

/// Built without arguments it stands for no network.
class FollowNetwork {
 public:
  FollowNetwork() = default;
  FollowNetwork(QString network, int rewardAmount, QString icon, QString url, QColor color, bool allowFollow)
      : _network(std::move(network)),
        _rewardAmount(rewardAmount),
        _icon(std::move(icon)),
        _url(std::move(url)),
        _color(color),
        _allowFollow(allowFollow) {}

  const QString& Network() const { return _network; }
  int RewardAmount() const { return _rewardAmount; }
  /// The name of a picture under the app's art.
  const QString& Icon() const { return _icon; }
  const QString& Url() const { return _url; }
  QColor Color() const { return _color; }
  /// True for a network one follows, false for a page one only visits.
  bool AllowFollow() const { return _allowFollow; }

 private:
  QString _network;
  int _rewardAmount = 0;
  QString _icon;
  QString _url;
  QColor _color;
  bool _allowFollow = false;
};
