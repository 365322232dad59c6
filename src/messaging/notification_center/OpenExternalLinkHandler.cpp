/*
 * Takes the link out of a deep link or a page message and passes it to SafeUrlOpening, unless it
 * targets the app itself. Both overloads end with true whatever the link was, so a missing or
 * ignored one shows up at most in the log.
 */
#include "messaging/notification_center/OpenExternalLinkHandler.h"

#include "framework/logging/ULogPrefixer.h"
#include "messaging/notification_center/SafeUrlOpening.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<OpenExternalLinkHandler>();
  return log;
}

}  // namespace

Task<bool> OpenExternalLinkHandler::HandleAction(DeepLinkInfo link, EventArgsPtr) {
  if (const auto text = link.TryGetValue("link")) {
    // A link to this app is dropped without a log entry here, while the page message overload
    // warns about it.
    if (!DeepLinkInfo::Create(*text).TargetsSelf()) {
      Log().LogLong("opening '" + DeepLinkInfo::ForLog(*text) + "'");
      SafeUrlOpening::Open(*text, Log());
    }
  }
  co_return true;
}

Task<bool> OpenExternalLinkHandler::HandleAction(QString, Json message, std::shared_ptr<const NotificationCenterArgs>) {
  const auto link = message.find("link");
  if (link == message.end() || !link->is_string()) {
    Log().LogError("expected 'link' argument");
    co_return true;
  }
  const QString text = QString::fromStdString(link->get<std::string>());
  if (DeepLinkInfo::Create(text).TargetsSelf()) {
    Log().LogWarning("ignoring '" + DeepLinkInfo::ForLog(text) + "' because it targets self");
  } else {
    Log().LogLong("opening '" + DeepLinkInfo::ForLog(text) + "'");
    SafeUrlOpening::Open(text, Log());
  }
  co_return true;
}

#include "moc_OpenExternalLinkHandler.cpp"
