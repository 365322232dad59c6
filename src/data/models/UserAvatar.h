// One avatar that a user can pick: its picture's identity and address, and the category it is listed under.
#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

class IProfile;

/// A value; avatars with the same hash are equal. The default value, with every field absent, is no avatar.
class UserAvatar {
 public:
  UserAvatar() = default;
  /// Throws `ArgumentNullError` for an absent field, and `ArgumentError` for an empty hash or a URL that is not
  /// absolute.
  UserAvatar(const std::optional<QString>& category, const std::optional<QString>& avatarHash,
             const std::optional<QString>& url);
  /// With the empty category.
  UserAvatar(const std::optional<QString>& avatarHash, const std::optional<QString>& url);

  /// The avatar that a profile's picture address names; no avatar without one. Throws `FormatError` for an address
  /// that is not absolute or names no file.
  static UserAvatar FromProfile(const IProfile* profile);
  /// The file name without its extension: what follows the last slash, up to its last dot.
  static QString HashOf(const QString& path);

  const std::optional<QString>& Category() const { return _category; }
  const std::optional<QString>& AvatarHash() const { return _avatarHash; }
  const std::optional<QString>& Url() const { return _url; }
  bool IsValid() const { return !_avatarHash.value_or("").isEmpty() && !_url.value_or("").isEmpty(); }

  bool operator==(const UserAvatar& other) const { return _avatarHash == other._avatarHash; }
  friend size_t qHash(const UserAvatar& avatar, size_t seed = 0) {
    return avatar._avatarHash ? qHash(*avatar._avatarHash, seed) : 0;
  }

 private:
  std::optional<QString> _category;
  std::optional<QString> _avatarHash;
  std::optional<QString> _url;
};
