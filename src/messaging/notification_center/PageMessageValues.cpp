/*
 * Turns one value of a parsed message into text, whatever its JSON type.
 */
#include "messaging/notification_center/PageMessageValues.h"

namespace PageMessageValues {

std::optional<QString> TextOf(const Json& message, const char* key) {
  if (!message.is_object()) return std::nullopt;
  const auto found = message.find(key);
  if (found == message.end()) return std::nullopt;
  if (found->is_string()) return QString::fromStdString(found->get<std::string>());
  // A key that holds null gives the text null, not nothing; the number 5 gives 5.
  return QString::fromStdString(found->dump());
}

}  // namespace PageMessageValues
