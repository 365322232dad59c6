// The maker's other games that the dashboard advertises: fetched once a run, their banners and clips downloaded into
// the cache before anything shows them.
#pragma once

#include <span>
#include <vector>

#include "data/models/CrossPromotionFile.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"

/// Its readers wait on the two ready flags. A failed fetch is not tried again in the run; what it stored stays.
class CrossPromotionCheck : public Singleton<CrossPromotionCheck> {
  Q_OBJECT

 public:
  static constexpr auto kCROSS_PROMOTE_FUNC = "xPromote_V2";

  /// Empty until its download has finished.
  const CrossPromotionFile& TopBannerFile() const { return _topBannerFile; }
  /// All on disk, or none.
  std::span<const CrossPromotionFile> SmallBannerList() const { return _smallBannerList; }
  /// Grows by one file for each finished download.
  std::span<const CrossPromotionFile> VideoList() const { return _videoList; }
  /// Set once, when the banners are on disk and there is a top banner.
  bool BannersReady() const { return _bannersReady; }
  bool VideosReady() const { return _videosReady; }

 protected:
  void OnStart() override;

 private:
  Task<> Initialize();
  Task<> DownloadBanners(Json banners, CancellationToken token);
  Task<> DownloadVideos(Json videos, CancellationToken token);

  const ULogPrefixer _log = ULogPrefixer::Get("CrossPromotionCheck");
  CrossPromotionFile _topBannerFile = CrossPromotionFile::Empty();
  std::vector<CrossPromotionFile> _smallBannerList;
  std::vector<CrossPromotionFile> _videoList;
  bool _bannersReady = false;
  bool _videosReady = false;
};
