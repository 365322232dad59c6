/*
 * Fills an advert's picture, label and button in one call, and can be called again for another
 * game. A tap first logs an event, then either closes the more-games window or leaves for the
 * other app or its store page.
 */
#include "shell/crosspromotion/Banner.h"

#include "data/config/Constants.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "shell/navigation/AppRedirect.h"

void Banner::CreateBanner(const Sprite& sprite, const QString& bundleId, const QString& landingUrl) {
  _sprite = sprite;
  if (bannerImg) bannerImg->setProperty("source", sprite.Url());
  if (!bannerBtn) return;
  // Without this, a second call would add its handlers to the old ones and one tap would act for
  // both games.
  bannerBtn->Clicked.Clear();
  // Label and logged outcome are fixed here and not looked up again at the tap.
  const bool isInstalled = AppRedirect::IsAppInstalled(bundleId);
  if (bannerBtnLabel) bannerBtnLabel->setProperty("text", isInstalled ? "Play Now" : "Download");
  const QString outcome = isInstalled ? "open_app" : "download_app";
  bannerBtn->Clicked.Subscribe(Owner(this),
                               [bundleId, outcome] { ULog::LogEvent("app_banner_click", outcome, bundleId); });
  if (Constants::GameUnique::APP_BUNDLE_ID::IsSelf(bundleId)) {
    bannerBtn->Clicked.Subscribe(Owner(this), this, &Banner::ToggleMoreGamesWindow);
  } else {
    bannerBtn->Clicked.Subscribe(
        Owner(this), [bundleId, landingUrl] { AppRedirect::OpenAppOrStoreLink(bundleId, landingUrl, true); });
  }
}

void Banner::ToggleMoreGamesWindow() {
  SceneObject::SetActive(Find::Named(kMoreGamesWindow), false);
}

#include "moc_Banner.cpp"
