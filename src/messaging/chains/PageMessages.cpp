/*
 * Turns a page's raw text into the JSON object that handlers match by its "action", and reads that
 * action back out for them.
 */
#include "messaging/chains/PageMessages.h"

#include "engine/core/Errors.h"
#include "messaging/chains/LenientJson.h"
#include "messaging/links/DeepLinkInfo.h"

namespace PageMessages {
namespace {

constexpr auto kAction = "action";

QString KindOf(const Json& json) {
  return QString::fromUtf8(json.type_name());
}

}  // namespace

std::optional<Json> Read(const QString& rawMessage, const ULogPrefixer& log) {
  Json message;
  try {
    message = LenientJson::Parse(rawMessage);
    // These parse as JSON but can't name an action, so the throw sends them the way of unreadable
    // text: `5` is logged and becomes the JSON text "5".
    if (message.is_number() || message.is_boolean() || message.is_null()) {
      throw FormatError("a " + KindOf(message) + " is no message");
    }
  } catch (const Error& error) {
    log.LogError("couldn't parse '" + DeepLinkInfo::HideSecretsIn(rawMessage) + "' to JSON due to: " + error.Message());
    return Json(rawMessage.toStdString());
  }
  // `close` becomes {"action": "close"}.
  if (message.is_string()) return Json{{kAction, message}};
  // An array such as `[1]`, or an object whose action is 5, ends here, and the caller's walk
  // doesn't start.
  if (!message.is_object() || !message.contains(kAction) || !message[kAction].is_string()) {
    log.LogError("could not parse '" + DeepLinkInfo::HideSecretsIn(rawMessage) + "'");
    return std::nullopt;
  }
  return message;
}

std::optional<QString> ActionOf(const Json& message) {
  // `Read` can hand on a plain JSON text, which has no members to search.
  if (!message.is_object()) return std::nullopt;
  const auto action = message.find(kAction);
  if (action == message.end() || !action->is_string()) return std::nullopt;
  QString text = action->get<QString>();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

}  // namespace PageMessages
