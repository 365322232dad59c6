// The catalogue of avatars that users can pick, downloaded once a run, and the one that a user has now.
#pragma once

#include <vector>

#include "data/models/UserAvatar.h"
#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"

class UserRewardConfig;

/// The same catalogue serves every user, so an identity change keeps it.
class UserAvatarList : public Singleton<UserAvatarList> {
  Q_OBJECT

 public:
  using Avatars = std::shared_ptr<const std::vector<UserAvatar>>;

  static constexpr auto kLIST_AVATARS_FUNC = "zorvosdk-listAvatars";

  /// The categories in order, each sorted. Downloaded until one call succeeds; from memory afterwards. A failure is
  /// "failed to fetch user avatars"; a cancellation stays one.
  Task<Avatars> DownloadAvatarsAsync();
  /// The catalogue's entry for the profile's picture, or no avatar.
  Task<UserAvatar> GetCurrentAvatarAsync(std::shared_ptr<const UserRewardConfig> config);

  /// The categories of one answer, in order; none when they are null or no list. Throws for any other malformed
  /// answer.
  static Json CategoriesOf(const Json& answer);
  /// One category's avatars sorted by their order. An avatar without a key is left out and logged; any other fault
  /// throws.
  static std::vector<UserAvatar> ExpandCategory(const Json& category);

 private:
  static Task<Json> FetchCategoriesOnce();

  bool _fetchedAvatars = false;
  std::shared_ptr<std::vector<UserAvatar>> _avatars = std::make_shared<std::vector<UserAvatar>>();
};
