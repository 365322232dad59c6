/*
 * Passes a link that targets something other than this app to the system's opener, once
 * OpenableUrl accepts its address. Handle must run on the main thread and answers true whether the
 * link was opened, refused or failed to open, so the outcome shows only in the log.
 */
#include "messaging/links/OpenNonSelfLinksHandler.h"

#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/UrlOpener.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<OpenNonSelfLinksHandler>();
  return log;
}

void Open(const DeepLinkInfo& link) {
  // A link from outside could otherwise start whatever the system maps its scheme to.
  if (!OpenableUrl::IsOpenable(link.LinkUri())) {
    return Log().LogWarning("will not open '" + link.ToLogString() + "': the app opens no such address");
  }
  Log().LogLong("opening link " + link.ToLogString());
  try {
    UrlOpener::Get().OpenUrl(link.LinkUri());
  } catch (...) {
    // An exception from the opener stops here, so Handle still answers true.
    Log().Log(std::current_exception(), "OpenNonSelfLinksHandler", false, true);
  }
}

}  // namespace

Task<bool> OpenNonSelfLinksHandler::Handle(DeepLinkInfo deepLink, EventArgsPtr) {
  ThreadDetect::ThrowIfNotMainThread();
  if (deepLink.TargetsSelf()) {
    Log().LogWarning("will not open self-targeting link: '" + deepLink.ToLogString() + "'");
  } else {
    Open(deepLink);
  }
  co_return true;
}

#include "moc_OpenNonSelfLinksHandler.cpp"
