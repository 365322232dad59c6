// A user's public profile on the server: names, avatar, status and dates.
#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

#include "backend/functions/CallableResult.h"
#include "data/models/IProfile.h"

/// Immutable. Its times are local times.
class UserProfile : public IProfile {
  Q_GADGET

 public:
  enum class UserStatus { New, User, Banned };
  Q_ENUM(UserStatus)

  /// Null, and no error, when the answer's data is no map.
  static std::shared_ptr<const UserProfile> From(const CallableResult& result);
  /// From the map, or from its entry "profile" when it has one. Throws for invalid data.
  static std::shared_ptr<const UserProfile> From(const Json& data);

  QString Uid() const { return _uid; }
  QString UserName() const { return _userName; }
  QString DisplayName() const { return _displayName; }
  /// As received, even when it is no valid URL.
  QString AvatarUrl() const override { return _avatarUrl; }
  UserStatus Status() const { return _status; }
  int FlagCount() const { return _flagCount; }
  QDateTime CreatedAt() const { return _createdAt; }
  QDateTime UserNameUpdatedAt() const { return _userNameUpdatedAt; }
  QDateTime DisplayNameUpdatedAt() const { return _displayNameUpdatedAt; }
  std::optional<QDateTime> RegisteredAt() const { return _registeredAt; }

  QString ToString() const;

 private:
  UserProfile() = default;

  QString _uid;
  QString _userName;
  QString _displayName;
  QString _avatarUrl;
  UserStatus _status = UserStatus::User;
  int _flagCount = 0;
  QDateTime _createdAt;
  QDateTime _userNameUpdatedAt;
  QDateTime _displayNameUpdatedAt;
  std::optional<QDateTime> _registeredAt;
};
