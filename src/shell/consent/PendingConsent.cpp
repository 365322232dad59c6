// Placeholders until the upgrade check and the web page buttons land.
#include "engine/core/Errors.h"
#include "shell/consent/UpgradeCheck.h"
#include "shell/consent/WebpageBrowser.h"

// Throws before anything else happens, so a caller gets an exception that names the class, not a
// silent return. The same holds for every method below.
void UpgradeCheck::CheckForUpgradeFireAndForget() {
  throw NotImplementedError("UpgradeCheck");
}
void UpgradeCheck::BlockUser() {
  throw NotImplementedError("UpgradeCheck");
}
void UpgradeCheck::ShowAppListing() {
  throw NotImplementedError("UpgradeCheck");
}

void WebpageBrowser::OnTermsButtonClicked() {
  throw NotImplementedError("WebpageBrowser");
}
void WebpageBrowser::OnZorvoTermsButtonClicked() {
  throw NotImplementedError("WebpageBrowser");
}
void WebpageBrowser::OnDashboardTermsButtonClicked() {
  throw NotImplementedError("WebpageBrowser");
}
void WebpageBrowser::OnSupportButtonClicked() {
  throw NotImplementedError("WebpageBrowser");
}
// Both parameters go unread, hence unnamed, so the result is the same for every title and address.
void WebpageBrowser::OpenCustomURL(const QString&, const QString&) {
  throw NotImplementedError("WebpageBrowser");
}
void WebpageBrowser::OnClearCacheClicked() {
  throw NotImplementedError("WebpageBrowser");
}

#include "moc_UpgradeCheck.cpp"
#include "moc_WebpageBrowser.cpp"
