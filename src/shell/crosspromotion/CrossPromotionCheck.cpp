/*
 * Fetches the advert lists from a cloud function at start and stores them for readers to poll.
 * Initialize checks the answer's shape, then creates a banner step and a video step, which
 * download into ZorvoCache and fill separate members. Each step sets its own ready flag in its
 * last statement, so an error or cancellation on the way leaves that flag false. Initialize awaits
 * both steps together and logs what they throw.
 */
#include "shell/crosspromotion/CrossPromotionCheck.h"

#include <QFileInfo>

#include "backend/functions/CloudFunctions.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Tasks.h"
#include "framework/server/DictionaryExtensions.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "ui/cache/ZorvoCache.h"

namespace {

constexpr auto kSource = "CrossPromotionCheck:Init";

/// The files of a list of maps that name all three of their texts, in answer order.
std::vector<CrossPromotionFile> NonEmptyFiles(const Json& list, const char* name) {
  if (!list.is_array()) throw InvalidCastError(QString(name) + " is not a list");
  std::vector<CrossPromotionFile> files;
  for (const Json& item : list) {
    if (!item.is_object()) throw InvalidCastError(QString(name) + " holds something other than maps");
    auto file = CrossPromotionFile::From(item);
    // An entry that lacks a text is skipped, while one that is not a map fails the whole list.
    if (!file.IsEmpty()) files.push_back(std::move(file));
  }
  return files;
}

}  // namespace

void CrossPromotionCheck::OnStart() {
  TaskExtensions::FireAndForget(Initialize());
}

Task<> CrossPromotionCheck::Initialize() {
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = lifetime.Token();
  try {
    const auto answer = co_await CloudFunctions::CallHttpsFunctionAsync(kCROSS_PROMOTE_FUNC);
    if (token.IsCancelled()) {
      _log.Log("operation canceled");
      co_return;
    }
    const Json& resultData = answer.Data;
    if (!resultData.is_object()) throw InvalidCastError("the answer is not a map");
    DictionaryExtensions::LogIfMissingKeys(resultData, "CrossPromotionCheck::CheckForUpdates: resultData",
                                           {"banners", "videos"});
    // A missing banners key becomes null and passes here; DownloadBanners refuses it, and the
    // video step is still created. A missing videos key stops both.
    Json banners = resultData.value("banners", Json());
    if (!banners.is_null() && !banners.is_object()) throw InvalidCastError("banners is not a map");
    if (!resultData.contains("videos")) throw KeyNotFoundError("the answer lacks videos");
    Json videos = resultData["videos"];
    // Refused before any download starts.
    NonEmptyFiles(videos, "videos");

    const Task<> bannerStep = DownloadBanners(std::move(banners), token);
    const Task<> videoStep = DownloadVideos(std::move(videos), token);
    co_await Tasks::WhenAll(std::vector{bannerStep, videoStep});
  } catch (const CancelledError&) {
    _log.Log("operation canceled");
  } catch (...) {
    _log.Log(std::current_exception(), kSource, false, true);
  }
}

Task<> CrossPromotionCheck::DownloadBanners(Json banners, CancellationToken token) {
  if (banners.is_null()) throw ArgumentNullError("banners");
  if (!banners.contains("top")) {
    _log.Log("DownloadBanners: no 'top' key found");
  } else {
    const Json& top = banners["top"];
    if (!top.is_object()) throw InvalidCastError("top is not a map");
    auto file = CrossPromotionFile::From(top);
    co_await ZorvoCache::DownloadAsync(file.Url().value_or(""));
    // Checked between the download and the store, so a cancelled step does not publish the file.
    if (token.IsCancelled()) throw CancelledError();
    _topBannerFile = std::move(file);
  }

  // Thrown after the top banner is stored: TopBannerFile may then have a value though BannersReady
  // stays false.
  if (!banners.contains("small")) throw KeyNotFoundError("banners lacks small");
  const std::vector<CrossPromotionFile> kept = NonEmptyFiles(banners["small"], "small");
  _smallBannerList.clear();
  std::vector<Task<QFileInfo>> downloads;
  downloads.reserve(kept.size());
  for (const auto& file : kept) downloads.push_back(ZorvoCache::DownloadAsync(file.Url().value_or("")));
  co_await Tasks::WhenAll(downloads);
  if (token.IsCancelled()) throw CancelledError();

  // True for an empty list as well, as all_of holds over nothing.
  const bool allOnDisk = downloads.size() == kept.size() && std::ranges::all_of(downloads, [](const auto& download) {
                           return download.Result().exists();
                         });
  if (allOnDisk) {
    _smallBannerList = kept;
  } else {
    _log.LogError("DownloadBanners: didn't download all, or one or more not found on disk");
  }
  // With three kept files and one not on disk the list stays empty, 0 is not 3, and the flag is
  // false. With none kept, 0 equals 0 and the top banner alone decides.
  _bannersReady = _smallBannerList.size() == kept.size() && !_topBannerFile.IsEmpty();
}

Task<> CrossPromotionCheck::DownloadVideos(Json videos, CancellationToken token) {
  const std::vector<CrossPromotionFile> kept = NonEmptyFiles(videos, "videos");
  for (const auto& file : kept) {
    // One at a time, unlike the small banners. If the third of four downloads throws, the first
    // two stay in the list and the flag stays false.
    co_await ZorvoCache::DownloadAsync(file.Url().value_or(""));
    if (token.IsCancelled()) throw CancelledError();
    _videoList.push_back(file);
  }
  // An answer with no usable videos also sets this, so readers that need a clip must test the list
  // too.
  _videosReady = _videoList.size() == kept.size();
}

#include "moc_CrossPromotionCheck.cpp"
