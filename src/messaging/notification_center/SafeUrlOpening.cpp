/*
 * Trims and parses the text, asks `OpenableUrl` about the result and only then calls the system's
 * opener; a refusal or a failure is logged and answered with false.
 */
#include "messaging/notification_center/SafeUrlOpening.h"

#include <QUrl>

#include "framework/logging/DebugLogPrefixer.h"
#include "messaging/links/DeepLinkInfo.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/UrlOpener.h"

namespace SafeUrlOpening {

bool Open(const QString& text, const DebugLogPrefixer& log) {
  // Strict parsing makes a malformed address invalid, where the tolerant default would try to
  // repair it.
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || !OpenableUrl::IsOpenable(url)) {
    log.LogWarning("will not open '" + DeepLinkInfo::ForLog(text) + "': the app opens no such address");
    return false;
  }
  try {
    UrlOpener::Get().OpenUrl(url);
    return true;
  } catch (...) {
    log.Log(std::current_exception(), "SafeUrlOpening", false, true);
    return false;
  }
}

}  // namespace SafeUrlOpening
