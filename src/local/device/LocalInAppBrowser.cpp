/*
 * Checks an address, notes it in the journal and has the device's browser sheet show it. The
 * sheet's state lives in the device, so IsOpen and ClearCache ask there.
 */
#include "local/device/LocalInAppBrowser.h"

#include "engine/core/Console.h"
#include "local/device/DeviceBrowser.h"
#include "local/device/DevicePanel.h"

void LocalInAppBrowser::OpenURL(const QUrl& url, const Options& options) {
  if (!DeviceBrowser::CanOpen(url)) {
    Console::Error("The in-app browser opens only web and store addresses, not " + url.toString());
    _device.GetJournal().Record("url_refused", {{"url", url.toString()}, {"by", "in_app_browser"}});
    return;
  }
  _device.GetJournal().Record(
      "in_app_browser",
      {{"url", url.toString()}, {"title", options.pageTitle}, {"hidesHistoryButtons", options.hidesHistoryButtons}});
  // Captures the device and copies of the arguments, not this object, since the call runs after
  // OpenURL has returned. The option says what to hide and Open takes what to show, hence the
  // negation.
  _device.Later(0, [&device = _device, url, options] {
    DevicePanel::Attach(device);
    device.InAppBrowser().Open(url, options.pageTitle, !options.hidesHistoryButtons);
  });
}

bool LocalInAppBrowser::IsOpen() const {
  return _device.InAppBrowser().IsOpen();
}

void LocalInAppBrowser::ClearCache() {
  _device.InAppBrowser().ClearCache();
  _device.GetJournal().Record("in_app_browser_cache_cleared", Json::object());
}
