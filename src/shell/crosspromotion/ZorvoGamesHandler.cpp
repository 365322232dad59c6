/*
 * Fills a container with the banners of the cross-promotion feed and animates them when a button
 * is clicked. Initialize starts Build, which waits for the feed and then runs the top banner's
 * routine and the small banners' routine one after the other. Both append what they made to
 * _bannerTransformsList, one inner list per group, and PopButtons walks that list to start a Pop
 * routine for each banner.
 */
#include "shell/crosspromotion/ZorvoGamesHandler.h"

#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "shell/crosspromotion/Banner.h"
#include "shell/crosspromotion/CrossPromotionCheck.h"
#include "ui/cache/TextureExtensions.h"
#include "ui/cache/WaitForTextureDownload.h"

void ZorvoGamesHandler::OnCreate() {
  _crossPromotionCheck = CrossPromotionCheck::Instance();
  if (moreZorvoGamesButton) moreZorvoGamesButton->Clicked.Subscribe(this, &ZorvoGamesHandler::PopButtons);
  SceneObject::SetActive(moreZorvoGamesButton, false);
}

void ZorvoGamesHandler::Initialize() {
  // The flag is not cleared when Build ends, so no second build can append the same groups to
  // _bannerTransformsList again.
  if (_initializing) return;
  _initializing = true;
  StartRoutine(Build());
}

Routine ZorvoGamesHandler::Build() {
  co_await Wait::Until([this] { return _crossPromotionCheck && _crossPromotionCheck->BannersReady(); });
  const CrossPromotionFile& top = _crossPromotionCheck->TopBannerFile();
  // Both kinds are required: a feed with only a top banner, or only small ones, builds nothing and
  // leaves the button hidden.
  if (top.IsEmpty() || _crossPromotionCheck->SmallBannerList().empty()) {
    Console::Log("No zorvo games to advertise");
    co_return;
  }
  co_await CreateTopBanner();
  co_await CreateSmallBanners();
  SceneObject::SetActive(moreZorvoGamesButton, true);
  Console::Log("Check after reset: \nurl: " + top.Url().value_or("") + "\nbundle: " + top.BundleId().value_or("") +
               "\nlanding url: " + top.LandingUrl().value_or(""));
}

Routine ZorvoGamesHandler::CreateTopBanner() {
  const CrossPromotionFile top = _crossPromotionCheck->TopBannerFile();
  WaitForTextureDownload texture(top.Url().value_or(""), true);
  co_await texture;
  // The group is made only after a successful download, so a failure here leaves no empty row.
  // Build goes on to the small banners, and the first pair then becomes group 0 in the pop order.
  if (!texture.Success()) {
    ULog::LogError("couldn't create top banner because download failed");
    ULog::Log(texture.AwaitedTask.Failure(), "CreateTopBanner", false, true);
    co_return;
  }
  QQuickItem* group = Resources::Instantiate(mainBannerGroupTemplate, zorvoGamesContainer);
  QQuickItem* banner = Resources::Instantiate(topBannerTemplate, group);
  Configure(banner, texture, top);
  _bannerTransformsList.append(QList<QPointer<QQuickItem>>{banner});
}

Routine ZorvoGamesHandler::CreateSmallBanners() {
  const auto list = _crossPromotionCheck->SmallBannerList();
  const std::vector<CrossPromotionFile> files(list.begin(), list.end());
  std::size_t i = 0;
  // Five files give the pairs (0, 1) and (2, 3) and leave i at 4 for the single banner below; four
  // files leave nothing over. Writing i + 1 < size, not i < size - 1, keeps an empty list from
  // wrapping the unsigned size.
  for (; i + 1 < files.size(); i += 2) {
    QQuickItem* group = Resources::Instantiate(smallBannerGroupTemplate, zorvoGamesContainer);
    QQuickItem* first = Resources::Instantiate(smallBannerTemplate, group);
    QQuickItem* second = Resources::Instantiate(smallBannerTemplate, group);
    WaitForTextureDownload firstTexture(files[i].Url().value_or(""), true);
    WaitForTextureDownload secondTexture(files[i + 1].Url().value_or(""), true);
    co_await firstTexture;
    co_await secondTexture;
    Configure(first, firstTexture, files[i]);
    Configure(second, secondTexture, files[i + 1]);
    _bannerTransformsList.append(QList<QPointer<QQuickItem>>{first, second});
  }
  if (i < files.size()) {
    QQuickItem* group = Resources::Instantiate(smallBannerGroupTemplate, zorvoGamesContainer);
    QQuickItem* single = Resources::Instantiate(smallBannerTemplate, group);
    WaitForTextureDownload texture(files[i].Url().value_or(""), true);
    co_await texture;
    Configure(single, texture, files[i]);
    _bannerTransformsList.append(QList<QPointer<QQuickItem>>{single});
  }
}

void ZorvoGamesHandler::Configure(QQuickItem* bannerObject, const WaitForTextureDownload& texture,
                                  const CrossPromotionFile& file) {
  auto* banner = Find::On<Banner>(bannerObject);
  if (!banner) throw InvalidOperationError("the banner template has no banner");
  // Only small banners get here with a failed texture, as CreateTopBanner returns before calling
  // this.
  if (!texture.Success()) {
    // A picture that the cache held but cannot be shown: the banner stays in its place, without a picture.
    ULog::Log(texture.AwaitedTask.Failure(), "CreateSmallBanners", false, true);
    banner->CreateBanner({}, file.BundleId().value_or(""), file.LandingUrl().value_or(""));
    return;
  }
  banner->CreateBanner(TextureExtensions::ToSprite(texture.Result(), kPixelsPerUnit), file.BundleId().value_or(""),
                       file.LandingUrl().value_or(""));
}

void ZorvoGamesHandler::PopButtons() {
  Console::Log(
      Format("<color=cyan>ZorvoGamesHandler</color> PopButtons: {0} buttons to pop", _bannerTransformsList.size()));
  for (int g = 0; g < _bannerTransformsList.size(); ++g) {
    // Group 0 starts after 0.08 + 0.15 = 0.23 seconds, group 1 after 0.31; banners of one group
    // share the delay.
    const double delay = (g + 1) * kBUTTON_POP_DELAY + kBUTTON_POP_INITIAL_DELAY;
    for (const QPointer<QQuickItem>& banner : _bannerTransformsList[g]) {
      SceneObject::SetActive(banner, false);
      StartRoutine(Pop(banner, delay));
    }
  }
}

Routine ZorvoGamesHandler::Pop(QPointer<QQuickItem> banner, double delay) {
  if (delay > 0) co_await Wait::Seconds(delay);
  if (!banner) co_return;
  banner->setScale(kBUTTON_POP_IN);
  SceneObject::SetActive(banner, true);
  // Two legs of 0.15 seconds each: from 0.7 up past full size to 1.08, then back to 1. Halfway
  // through the first leg the scale is 0.7 + 0.38 * 0.5 = 0.89.
  for (const auto [from, to] : {std::pair{kBUTTON_POP_IN, kBUTTON_POP_OUT}, std::pair{kBUTTON_POP_OUT, 1.0}}) {
    double timer = 0;
    while (timer <= kBUTTON_POP_TIME) {
      co_await Wait::EndOfFrame();
      // The banner can be destroyed during any wait, so it is tested again after each one before
      // it is touched.
      if (!banner) co_return;
      banner->setScale(from + (to - from) * std::clamp(timer / kBUTTON_POP_TIME, 0.0, 1.0));
      timer += Time::Delta();
    }
  }
  // The last step of a leg can stop short of its target: with frames of 0.04 seconds the final one
  // is at 0.12, which gives about 1.016.
  banner->setScale(1);
}

#include "moc_ZorvoGamesHandler.cpp"
