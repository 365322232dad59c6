/*
 * Wires a card's button, texts and clip from the values PolaroidAd hands in. CreatePolaroid sets
 * the tap action and starts preparing the clip; when the player reports it prepared,
 * OnVideoPrepared publishes the picture size and starts playback. Regaining focus pauses and
 * resumes a prepared clip one frame later.
 */
#include "shell/crosspromotion/Polaroid.h"

#include "engine/Application.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/Analytics.h"
#include "platform/UrlOpener.h"
#include "shell/navigation/AppRedirect.h"

namespace {

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

/// Addresses and app ids come from the server; they are followed only when the app's rules allow them.
bool IsSafeToFollow(const QString& bundleId, const QString& landingUrl) {
  // Both values are optional, so an empty one passes; one refused value rejects the pair, even if
  // the other is acceptable.
  if (!bundleId.isEmpty() && !OpenableUrl::IsPackageName(bundleId)) {
    ULog::LogError("Polaroid: ignoring the app id '" + bundleId + "': it is not the name of an app");
    return false;
  }
  if (!landingUrl.isEmpty() && !OpenableUrl::IsOpenable(QUrl(landingUrl))) {
    ULog::LogError("Polaroid: ignoring the address '" + landingUrl + "': only web and store addresses are opened");
    return false;
  }
  return true;
}

}  // namespace

void Polaroid::OnStart() {
  if (videoPlayer) videoPlayer->PrepareCompleted.Subscribe(Owner(this), this, &Polaroid::OnVideoPrepared);
}

void Polaroid::CreatePolaroid(const QString& videoFile, const QString& videoUrl, const QString& landingUrl,
                              const QString& bundleId, const QString& topText, const QString& bottomLeftText,
                              const QString& bottomRightText) {
  if (!Application::IsPlaying()) return;
  // Reported when the card has no tap action; a branch below that adds one replaces it.
  Analytics::Parameter outcome{"error_code", QString("null")};
  if (button) {
    button->Clicked.Clear();
    if (!IsSafeToFollow(bundleId, landingUrl)) {
      // The card shows, and a tap does nothing.
    } else if (!bundleId.isEmpty()) {
      button->Clicked.Subscribe(
          Owner(this), [bundleId, landingUrl] { AppRedirect::OpenAppOrStoreLink(bundleId, landingUrl, true); });
      // The display event says open_app whether or not the app is installed; the click event tells
      // the two apart, by a lookup made now and not at the tap.
      outcome = {"open_app", bundleId};
      const QString clicked = AppRedirect::IsAppInstalled(bundleId) ? "open_app" : "download_app";
      button->Clicked.Subscribe(Owner(this),
                                [clicked, bundleId] { ULog::LogEvent("app_polaroid_click", clicked, bundleId); });
    } else if (!landingUrl.isEmpty()) {
      button->Clicked.Subscribe(Owner(this), [landingUrl] {
        UrlOpener::Get().OpenUrl(QUrl(landingUrl));
        ULog::LogEvent("app_polaroid_click", "open_url", landingUrl);
      });
      outcome = {"open_url", landingUrl};
    }
  }
  SetText(top, topText);
  SetText(bottomLeft, bottomLeftText);
  SetText(bottomRight, bottomRightText);
  if (videoPlayer) {
    videoPlayer->SetUrl(videoFile);
    videoPlayer->SetAspectRatio(VideoPlayer::AspectRatio::Stretch);
    // Playback is not started here but in OnVideoPrepared, once the size is known.
    videoPlayer->Prepare();
  }
  ULog::LogEvent("app_polaroid_display",
                 {{"title_text", topText}, {"body_text", bottomLeftText}, {"video_url", videoUrl}, std::move(outcome)});
}

void Polaroid::OnVideoPrepared(VideoPlayer* source) {
  const QSize size = source->Size();
  // Each side falls back by itself: a reported 0 by 480 becomes 200 by 480, so the layout is not
  // given a zero side.
  _videoSize = {size.width() > 0 ? size.width() : kFALLBACK_WIDTH,
                size.height() > 0 ? size.height() : kFALLBACK_HEIGHT};
  emit videoSizeChanged();
  source->Play();
}

void Polaroid::OnApplicationFocus(bool hasFocus) {
  if (hasFocus && videoPlayer && videoPlayer->IsPrepared()) StartRoutine(ResumeNextFrame());
}

Routine Polaroid::ResumeNextFrame() {
  co_await Wait::NextFrame();
  // The player may have gone during the wait for the frame; the QPointer is then null.
  if (!videoPlayer) co_return;
  videoPlayer->Pause();
  videoPlayer->Play();
}

#include "moc_Polaroid.cpp"
