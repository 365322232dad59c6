/*
 * Wires a slide's button and label and prepares its clip without starting it; CrossPromotion does
 * that when the page is due.
 */
#include "shell/crosspromotion/Slide.h"

#include <QFileInfo>

#include "engine/core/Console.h"
#include "framework/logging/ULog.h"
#include "shell/navigation/AppRedirect.h"

void Slide::CreateSlide(const QString& videoFilePath, const QString& bundleID, const QString& landingUrl) {
  Console::Log("CrossPromotion: CreateVideo(" + videoFilePath + ", " + bundleID + ", " + landingUrl);
  if (slideButton) {
    // Listeners run in the order added: the move away, then what the tap was.
    slideButton->Clicked.Clear();
    slideButton->Clicked.Subscribe(
        Owner(this), [bundleID, landingUrl] { AppRedirect::OpenAppOrStoreLink(bundleID, landingUrl, true); });
    slideButton->Clicked.Subscribe(Owner(this),
                                   [bundleID] { ULog::LogEvent("app_popup_click", "app_bundle_id", bundleID); });
    // Read once here: label and logged outcome keep this answer until the slide is set up again.
    const bool isInstalled = AppRedirect::IsAppInstalled(bundleID);
    const QString outcome = isInstalled ? "open_app" : "download_app";
    slideButton->Clicked.Subscribe(Owner(this),
                                   [bundleID, outcome] { ULog::LogEvent("app_banner_click", outcome, bundleID); });
    if (label) label->setProperty("text", isInstalled ? "Play Now" : "Download");
  }
  // Comes after the button is wired, so a slide without its file still reacts to a tap. Its player
  // gets no address from this call, and CrossPromotion::Play logs an error for an empty one.
  if (!QFileInfo::exists(videoFilePath)) {
    ULog::LogError("couldn't create '" + QFileInfo(videoFilePath).fileName() + "' - not found");
    return;
  }
  if (!videoPlayer) return;
  videoPlayer->SetUrl(videoFilePath);
  videoPlayer->SetAspectRatio(VideoPlayer::AspectRatio::Stretch);
  videoPlayer->Prepare();
}

// CrossPromotion turns this on for a carousel of one clip, before playback starts.
void Slide::ToggleLoop(bool active) {
  if (videoPlayer) videoPlayer->SetLooping(active);
}

#include "moc_Slide.cpp"
