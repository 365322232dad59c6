/*
 * Builds a read-only user profile from server data, checking it strictly on the way. The overload
 * for a call result returns null when the data is no map; otherwise it passes the data to the
 * overload that does the parsing and throws. That one picks the map to read, checks the required
 * keys, then reads texts, status and times through the helpers above it. An avatar address that is
 * no absolute URL, or an unreadable registration date, does not reject the profile.
 */
#include "data/models/UserProfile.h"

#include <QUrl>

#include "data/models/AnswerMap.h"
#include "data/models/ServerResponse.h"
#include "data/models/ServerTime.h"
#include "engine/core/Text.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"

namespace {

// All of these must be present or From throws. "uid" and the status are checked on their own, the
// status because it may come under either of two keys, and "registered_at" is optional.
const QStringList kStagingKeys{"user_name",
                               "display_name",
                               "avatar_uri",
                               "flag_count",
                               "created_at",
                               "user_name_updated_at",
                               "display_name_updated_at"};

/// A text that must be there, even if empty.
QString RequiredText(const AnswerMap& map, std::string_view key, const QString& complaint) {
  const Json* value = map.Find(key);
  // A missing key, a null and a number all fail alike here.
  if (!value || !value->is_string()) throw NullValueError(complaint);
  return value->get<QString>();
}

/// "user_status" when it is a text, even an empty one; else a non-empty "status".
QString StatusText(const AnswerMap& map) {
  // {"user_status": "", "status": "Banned"} gives the empty text: the second key is read only when
  // the first is missing or no text.
  if (const Json* status = map.Find("user_status"); status && status->is_string()) return status->get<QString>();
  if (const Json* status = map.Find("status"); status && status->is_string() && !status->get<QString>().isEmpty()) {
    return status->get<QString>();
  }
  throw NullValueError("userStatus not valid");
}

UserProfile::UserStatus ParseStatus(const QString& text) {
  const auto code = ServerResponseCodes::ParseLoosely(QMetaEnum::fromType<UserProfile::UserStatus>(), text);
  // A text that names no known status counts as User, so it does not fail the profile.
  return code ? static_cast<UserProfile::UserStatus>(*code) : UserProfile::UserStatus::User;
}

bool IsAbsoluteUrl(const QString& text) {
  // Strict mode refuses a malformed address where the default mode would try to repair it.
  // "images/a.png" is valid but has no scheme, so it is relative and fails too.
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && !url.isRelative();
}

QDateTime RequiredTime(const AnswerMap& map, std::string_view key) {
  const auto text = map.Text(key);
  const auto time = text ? ServerTime::Parse(*text) : std::nullopt;
  if (!time) throw ArgumentError(Format("couldn't parse {0}", key));
  // The instant stays the same; only its representation moves to the local time zone.
  return time->toLocalTime();
}

}  // namespace

std::shared_ptr<const UserProfile> UserProfile::From(const CallableResult& result) {
  return result.Data.is_object() ? From(result.Data) : nullptr;
}

std::shared_ptr<const UserProfile> UserProfile::From(const Json& data) {
  static const Json kNoEntries = Json::object();
  const auto entry = data.find("profile");
  // An entry "profile" wins even when it is null: {"profile": null, "uid": "u1"} is rejected,
  // although the outer map has a uid.
  const Json* found = entry != data.end() ? &*entry : &data;
  // A null profile is a map without keys, which the checks below reject.
  const AnswerMap map(found->is_null() ? kNoEntries : *found);

  const auto complain = [](const QString& missing) { ULog::LogError("profile is missing keys: " + missing); };
  if (!DictionaryExtensions::CheckHasKeys(map.Raw(), complain, kStagingKeys)) {
    throw ArgumentError("could not parse profile from data");
  }
  if (!map.Has("uid")) throw ArgumentError("could not parse user profile from data");
  const Json& uid = *map.Find("uid");
  if (!uid.is_string()) throw ArgumentError("uid not valid");

  auto profile = std::shared_ptr<UserProfile>(new UserProfile());
  profile->_uid = uid.get<QString>();
  profile->_userName = RequiredText(map, "user_name", "userName not valid");
  profile->_displayName = RequiredText(map, "display_name", "displayName not valid");
  profile->_avatarUrl = RequiredText(map, "avatar_uri", "avatarUrl not valid");
  const QString status = StatusText(map);
  if (!IsAbsoluteUrl(profile->_avatarUrl)) {
    // Only logged: the profile is kept, with the address as received.
    ULog::LogError("UserProfile: avatar uri '" + profile->_avatarUrl + "' is malformed");
  }
  profile->_status = ParseStatus(status);
  profile->_createdAt = RequiredTime(map, "created_at");
  profile->_userNameUpdatedAt = RequiredTime(map, "user_name_updated_at");
  profile->_displayNameUpdatedAt = RequiredTime(map, "display_name_updated_at");
  // Unlike RequiredTime, a missing or unparsable date just leaves the field absent.
  if (map.Has("registered_at")) {
    const auto registered = map.Text("registered_at");
    if (const auto time = registered ? ServerTime::Parse(*registered) : std::nullopt) {
      profile->_registeredAt = time->toLocalTime();
    }
  }
  profile->_flagCount = map.Lenient<int>("flag_count");
  return profile;
}

QString UserProfile::ToString() const {
  return Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "Uid", _uid, "UserName", _userName, "DisplayName",
                _displayName, "Status", _status);
}

#include "moc_UserProfile.cpp"
