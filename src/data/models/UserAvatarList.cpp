/*
 * Fetches the avatar catalogue from a cloud function, keeps it in memory, and looks up the avatar
 * a user has now. DownloadAvatarsAsync waits for the backend, then retries FetchCategoriesOnce. It
 * flattens the categories with ExpandCategory and stores the result with a flag that lets later
 * calls skip the network. GetCurrentAvatarAsync goes through that same path before it matches a
 * profile's picture by hash.
 */
#include "data/models/UserAvatarList.h"

#include <algorithm>

#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "data/models/AnswerMap.h"
#include "data/models/StableSort.h"
#include "data/models/UserRewardConfig.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskUtil.h"

namespace {

constexpr int kFetchAttempts = 3;
constexpr double kBackoffBaseSeconds = 2;

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<UserAvatarList>();
  return log;
}

/// An avatar as the catalogue lists it, before it is checked as a whole.
struct Listed {
  std::optional<QString> hash;
  std::optional<QString> url;
  int sort = 0;
};

Listed ListedAvatarOf(const AnswerMap& avatar) {
  // All three keys are checked before a value is read, so the log names the first one missing. A
  // key that is present may still yield an absent hash or url, which Listed allows.
  for (const char* key : {"hash", "url", "sort"}) {
    if (!avatar.Has(key)) throw ArgumentError(QString("missing ") + key + " key");
  }
  return {avatar.Text("hash"), avatar.Text("url"), avatar.Lenient<int>("sort")};
}

void LogSkipped(const std::optional<QString>& category, const std::exception_ptr& error) {
  Log().LogError("couldn't parse an avatar in category '" + category.value_or("") + "' due to " + MessageOf(error));
}

}  // namespace

Task<UserAvatarList::Avatars> UserAvatarList::DownloadAvatarsAsync() {
  // The flag, not the size of the list, says whether a download succeeded, so an empty catalogue
  // is also kept and not fetched again.
  if (_fetchedAvatars) co_return _avatars;
  const auto lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  try {
    co_await BackendManager::WaitForReadyAsync(lifetime.Token());
    const TaskUtil::RetryOptions options{
        .backoffBaseSeconds = kBackoffBaseSeconds,
        .onAttemptFailed =
            [](int attempt, const std::exception_ptr& error) {
              Log().LogError(
                  Format("failed to fetch user avatars on attempt {0} due to {1}", attempt, MessageOf(error)));
            },
        .backoffType = TaskUtil::BackoffType::Exponential};
    // The lambda starts a new call for each attempt. Only the fetch and the check for "categories"
    // are retried; a fault found later by ExpandCategory fails the download at once.
    const Json categories = co_await TaskUtil::CreateRetryableTask(
        [] { return FetchCategoriesOnce(); }, "FetchUserAvatars", kFetchAttempts, lifetime.Token(), options);
    // Built apart from the shared list, so a category that throws leaves _avatars and the flag as
    // they were and a later call starts over.
    std::vector<UserAvatar> catalogue;
    for (const Json& category : categories) std::ranges::copy(ExpandCategory(category), std::back_inserter(catalogue));
    *_avatars = std::move(catalogue);
    _fetchedAvatars = true;
    co_return _avatars;
  } catch (const CancelledError&) {
    // Must come before the general handler, which would turn a cancellation into an ordinary
    // failure.
    throw;
  } catch (...) {
    throw Error("failed to fetch user avatars", std::current_exception());
  }
}

// The configuration is taken by value so that the coroutine keeps it alive while it waits for the
// download.
Task<UserAvatar> UserAvatarList::GetCurrentAvatarAsync(std::shared_ptr<const UserRewardConfig> config) {
  const Avatars catalogue = co_await DownloadAvatarsAsync();
  if (catalogue->empty() || !config || !config->Profile()) co_return UserAvatar();
  // The whole address counts, so a query with a dot in it moves the cut.
  const QString hash = UserAvatar::HashOf(config->Profile()->AvatarUrl());
  // An avatar without a hash never matches, because the sought value is always present. With
  // duplicate hashes the first in catalogue order wins.
  const auto current = std::ranges::find(*catalogue, std::optional(hash), &UserAvatar::AvatarHash);
  co_return current == catalogue->end() ? UserAvatar() : *current;
}

Task<Json> UserAvatarList::FetchCategoriesOnce() {
  const CallableResult result = co_await CloudFunctions::CallHttpsFunctionAsync(kLIST_AVATARS_FUNC);
  co_return CategoriesOf(result.Data);
}

// {"categories": null} gives an empty list, while an answer without the key throws.
Json UserAvatarList::CategoriesOf(const Json& answer) {
  const AnswerMap map(answer);
  const Json* categories = map.Find("categories");
  if (!categories) throw KeyNotFoundError("missing categories key");
  return categories->is_array() ? *categories : Json::array();
}

std::vector<UserAvatar> UserAvatarList::ExpandCategory(const Json& data) {
  const AnswerMap category(data);
  if (!category.Has("avatars")) throw ArgumentError("missing avatars key");
  if (!category.Has("category")) throw ArgumentError("missing category key");
  const std::optional<QString> name = category.Text("category");
  const Json* avatars = category.Find("avatars");

  static const Json kNoAvatars = Json::array();
  std::vector<Listed> listed;
  for (const Json& avatar : avatars->is_array() ? *avatars : kNoAvatars) {
    // Made outside the try, so a failure here ends the whole category instead of skipping one
    // avatar.
    const AnswerMap entry(avatar);
    try {
      listed.push_back(ListedAvatarOf(entry));
    } catch (const Error&) {
      LogSkipped(name, std::current_exception());
    }
  }
  // Sorting has to happen here, since UserAvatar is built without the sort number.
  StableSortBy(listed, &Listed::sort);

  std::vector<UserAvatar> expanded;
  expanded.reserve(listed.size());
  for (const Listed& avatar : listed) expanded.emplace_back(name, avatar.hash, avatar.url);
  return expanded;
}

#include "moc_UserAvatarList.cpp"
