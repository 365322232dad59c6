#include "local/device/LocalInAppBrowser.h"

#include "engine/core/Console.h"
#include "local/device/DevicePanel.h"

void LocalInAppBrowser::OpenURL(const QUrl& url, const Options& options) {
  if (!SimulatedBrowser::IsWebAddress(url)) {
    Console::Error("The in-app browser opens only web addresses, not " + url.toString());
    _device.GetJournal().Record("url_refused", {{"url", url.toString()}, {"by", "in_app_browser"}});
    return;
  }
  _device.GetJournal().Record(
      "in_app_browser",
      {{"url", url.toString()}, {"title", options.pageTitle}, {"hidesHistoryButtons", options.hidesHistoryButtons}});
  DevicePanel::Attach(_device);
  _device.InAppBrowser().Open(url, options.pageTitle, !options.hidesHistoryButtons);
}

void LocalInAppBrowser::ClearCache() {
  _device.InAppBrowser().ClearCache();
  _device.GetJournal().Record("in_app_browser_cache_cleared", Json::object());
}
