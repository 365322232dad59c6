/*
 * Builds one slide and one marker per downloaded clip, then runs them as a chain of events.
 * Enabling the component waits for CrossPromotionCheck, clears the old pages, fetches the local
 * file paths and plays the first clip. When a clip ends, EndReached raises ToNextVideo, which asks
 * the scroll for its next page; PageChanged leads to CurrentPage, which plays that page's clip and
 * stops the rest. Clip and page are linked by position in _videoPlayerList, so slides and list
 * entries must be added in the same order.
 */
#include "shell/crosspromotion/CrossPromotion.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "shell/crosspromotion/CrossPromotionCheck.h"
#include "shell/crosspromotion/Slide.h"
#include "ui/cache/ZorvoCache.h"

void CrossPromotion::OnEnable() {
  SceneObject::SetActive(backdrop, true);
  StartRoutine(InitializeWhenReady());
  ListenWhileEnabled(PagedScroll::PageChanged, &CrossPromotion::CurrentPage);
  if (scroll) ToNextVideo.Subscribe(WhileEnabled(), scroll.data(), &PagedScroll::NextPage);
}

void CrossPromotion::OnDisable() {
  SceneObject::SetActive(backdrop, false);
}

Routine CrossPromotion::InitializeWhenReady() {
  // The flag can be true with no clips at all; the build then ends with its warning and nothing
  // plays.
  co_await Wait::Until([] { return CrossPromotionCheck::Instance()->VideosReady(); });
  ResetList();
  Console::Log("CrossPromotion: VideoList is ready, create cross promotion");
  // A routine, so that hiding the carousel mid-way stops it, and the next showing builds it alone.
  StartRoutine(CreateCrossPromotion());
}

void CrossPromotion::ResetList() {
  _videoPlayerList.clear();
  QList<QQuickItem*> children = SceneObject::ChildrenOf(Item());
  if (markerContainer) children += SceneObject::ChildrenOf(markerContainer);
  // The list is a copy, so unparenting does not disturb the loop. Detaching first takes the old
  // pages out of the children at once, whenever the destruction itself happens.
  for (QQuickItem* child : children) {
    SceneObject::SetParent(child, nullptr);
    SceneObject::Destroy(child);
  }
}

Routine CrossPromotion::CreateCrossPromotion() {
  Console::Log("CrossPromotion: CreateCrossPromotion()");
  const auto videos = CrossPromotionCheck::Instance()->VideoList();
  // Copied, because this routine suspends at the downloads and a span does not own its elements.
  const std::vector<CrossPromotionFile> files(videos.begin(), videos.end());
  std::vector<Task<QFileInfo>> downloads;
  downloads.reserve(files.size());
  // The checker has already downloaded these; asking the cache again gives the local path.
  // downloads[i] belongs to files[i].
  for (const auto& file : files) downloads.push_back(ZorvoCache::DownloadAsync(file.Url().value_or("")));
  const Task<> all = co_await Tasks::WhenAll(downloads).Settled();
  if (!all.Succeeded()) {
    ULog::Log(all.Failure(), "CreateCrossPromotion", false, true);
    co_return;
  }
  for (std::size_t i = 0; i < files.size(); ++i) CreateVideo(files[i], downloads[i].Result().absoluteFilePath());
  if (scroll) scroll->Init();
  if (_videoPlayerList.isEmpty()) {
    Console::Warning("CrossPromotion : CreateCrossPromotion(): no videos in list");
    co_return;
  }
  Play(_videoPlayerList.first());
}

void CrossPromotion::CreateVideo(const CrossPromotionFile& file, const QString& filePath) {
  Console::Log(Format("CrossPromotion: CreateVideo ({0})", file.ToString()));
  QQuickItem* slideObject = Resources::Instantiate(slideTemplate, Item());
  auto* slide = Find::On<Slide>(slideObject);
  if (!slide) throw InvalidOperationError("the slide template has no slide");
  slide->CreateSlide(filePath, file.BundleId().value_or(""), file.LandingUrl().value_or(""));
  VideoPlayer* player = slide->videoPlayer;
  // Added even when null, to keep index and page equal: the third slide sits at index 2 and its
  // marker gets page 2.
  _videoPlayerList.append(player);
  // Asks for the checker's count, since the list here also has one entry while the first of
  // several slides is made. A lone clip has no next page, so it repeats.
  if (CrossPromotionCheck::Instance()->VideoList().size() == 1) slide->ToggleLoop(true);
  if (player) {
    player->SetAspectRatio(VideoPlayer::AspectRatio::Stretch);
    player->LoopPointReached.Subscribe(Owner(this), this, &CrossPromotion::EndReached);
  }
  QQuickItem* marker = Resources::Instantiate(slideMarkerTemplate, markerContainer);
  if (marker && scroll) {
    // A marker lights up while its page is the current one.
    marker->setProperty("page", _videoPlayerList.size() - 1);
    marker->setProperty("scroll", QVariant::fromValue(scroll.data()));
  }
}

void CrossPromotion::CurrentPage(int currPage) {
  Console::Log(Format("CurrentPage({0})", currPage));
  for (int i = 0; i < _videoPlayerList.size(); ++i) {
    VideoPlayer* player = _videoPlayerList[i];
    if (!player) continue;
    if (i == currPage) {
      Play(player);
    } else if (player->IsPlaying() || player->IsPrepared()) {
      // A clip that is prepared but not playing is stopped too; Play prepares it again if needed.
      player->Stop();
    }
  }
}

void CrossPromotion::EndReached(VideoPlayer* /*player*/) {
  Console::Log("End reached");
  ToNextVideo.Raise();
}

void CrossPromotion::Play(VideoPlayer* player) {
  Console::Log("Play");
  // A null player comes from a slide without one, an empty address from a slide whose file was not
  // found, as CreateSlide then returns before setting it.
  if (!player || player->Url().isEmpty()) {
    Console::Error("CrossPromotion: Cannot play an empty URL!");
    return;
  }
  Console::Log("CrossPromotion: Playing " + player->Url());
  if (!player->IsPrepared()) player->Prepare();
  if (player->IsPlaying()) player->Stop();
  player->Play();
}

void CrossPromotion::Stop(VideoPlayer* player) {
  Console::Log("Pause");
  if (player && player->IsPlaying()) {
    player->Stop();
  } else {
    Console::Error("CrossPromotion: Cannot stop a video player that isn't playing!");
  }
}

#include "moc_CrossPromotion.cpp"
