/*
 * Creates avatars, either from explicit fields or from a profile's picture address, whose file
 * name supplies the hash. Both ways accept only absolute addresses, through `AbsoluteUrl`.
 */
#include "data/models/UserAvatar.h"

#include <QUrl>

#include "data/models/IProfile.h"
#include "engine/core/Errors.h"

namespace {

QUrl AbsoluteUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // An empty URL stands for failure, which callers test with `isEmpty`.
  return url.isValid() && !url.isRelative() ? url : QUrl();
}

}  // namespace

UserAvatar::UserAvatar(const std::optional<QString>& category, const std::optional<QString>& avatarHash,
                       const std::optional<QString>& url)
    : _category(category), _avatarHash(avatarHash), _url(url) {
  // The absence checks must come before the lines below, which dereference the hash and the
  // address.
  if (!category) throw ArgumentNullError("category");
  if (!avatarHash) throw ArgumentNullError("avatarHash");
  if (!url) throw ArgumentNullError("url");
  if (avatarHash->isEmpty()) throw ArgumentError("avatarHash cannot be null");
  if (AbsoluteUrl(*url).isEmpty()) throw ArgumentError("could not create valid uri from '" + *url + "'");
}

UserAvatar::UserAvatar(const std::optional<QString>& avatarHash, const std::optional<QString>& url)
    : UserAvatar(QString(""), avatarHash, url) {}

UserAvatar UserAvatar::FromProfile(const IProfile* profile) {
  if (!profile || profile->AvatarUrl().isEmpty()) return {};
  const QString address = profile->AvatarUrl();
  const QUrl url = AbsoluteUrl(address);
  if (url.isEmpty()) throw FormatError("Invalid URI: '" + address + "' is not an absolute address");
  // Only the path is used, so a query after the file name does not become part of the hash.
  const QString hash = HashOf(url.path(QUrl::FullyEncoded));
  if (hash.isEmpty()) throw FormatError("failed to parse hash from profile uri '" + address + "'");
  return {QString(""), hash, address};
}

QString UserAvatar::HashOf(const QString& path) {
  const QString fileName = path.section('/', -1);
  const qsizetype dot = fileName.lastIndexOf('.');
  // "/a/b.c.png" gives "b.c". A path ending in a slash gives an empty hash, which `FromProfile`
  // rejects.
  return dot < 0 ? fileName : fileName.left(dot);
}
