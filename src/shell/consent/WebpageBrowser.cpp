/*
 * Turns each button into an in-app browser page: the three terms buttons go through OpenTermsPage,
 * and they, support and custom addresses all meet in OpenPage, which checks the address before
 * opening it.
 */
#include "shell/consent/WebpageBrowser.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "framework/logging/ULog.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/InAppBrowser.h"
#include "shell/sound/SoundEffects.h"

namespace {

void PlayClickSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

void LogClick(const char* eventName) {
  ULog::LogEvent(eventName, "generic_string_param", 1);
}

void LogOpening(const QString& url) {
  ULog::LogLong("WebpageBrowser: Opening URL [MOBILE ONLY]: " + url);
}

}  // namespace

void WebpageBrowser::OnTermsButtonClicked() {
  OpenTermsPage(GameConfig::TermsURL());
}

void WebpageBrowser::OnZorvoTermsButtonClicked() {
  OpenTermsPage(Constants::URLs::ZORVO_TERMS().toString());
}

void WebpageBrowser::OnDashboardTermsButtonClicked() {
  OpenTermsPage(GameConfig::DashboardTermsURL());
}

void WebpageBrowser::OnSupportButtonClicked() {
  PlayClickSound();
  OpenPage(kSUPPORT_TITLE, GameConfig::SupportURL());
  LogClick("clicked_support");
}

void WebpageBrowser::OpenCustomURL(const QString& title, const QString& url) {
  // Unlike the buttons, this plays no click sound and logs no click event.
  OpenPage(title, url);
}

void WebpageBrowser::OnClearCacheClicked() {
  InAppBrowser::Get().ClearCache();
}

void WebpageBrowser::OpenTermsPage(const QString& url) {
  PlayClickSound();
  // The click is logged before the address is checked, so it counts even when OpenPage refuses.
  LogClick("clicked_termsprivacy");
  OpenPage(kTERMS_TITLE, url);
}

void WebpageBrowser::OpenPage(const QString& title, const QString& url) {
  // An address that OpenableUrl turns down is logged as an error and nothing opens; the caller is
  // not told.
  if (!OpenableUrl::IsOpenable(QUrl(url))) {
    ULog::LogError("WebpageBrowser: refusing to open " + url + ": only web and store addresses are opened");
    return;
  }
  LogOpening(url);
  InAppBrowser::Get().OpenURL(QUrl(url), {.pageTitle = title, .hidesHistoryButtons = true});
}

#include "moc_WebpageBrowser.cpp"
