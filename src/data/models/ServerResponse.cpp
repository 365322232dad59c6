/*
 * Turns response code texts into enumeration values, and raw values into text for error messages.
 */
#include "data/models/ServerResponse.h"

namespace ServerResponseCodes {
namespace {

std::optional<int> ParseNumber(const QString& text) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<int> ParseName(const QMetaEnum& codes, const QString& name) {
  for (int i = 0; i < codes.keyCount(); ++i) {
    if (name.compare(QLatin1String(codes.key(i)), Qt::CaseInsensitive) == 0) return codes.value(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ParseLoosely(const QMetaEnum& codes, const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  // A leading digit or sign settles the case: "12" gives 12 even if no code has that value, and
  // "12abc" gives nothing without being tried as a name.
  if (trimmed[0].isDigit() || trimmed[0] == '+' || trimmed[0] == '-') return ParseNumber(trimmed);
  int union_ = 0;
  for (const QString& part : trimmed.split(',')) {
    const auto value = ParseName(codes, part.trimmed());
    if (!value) return std::nullopt;
    // Names with the values 1 and 2 give 3. One unknown or empty part rejects the whole list.
    union_ |= *value;
  }
  return union_;
}

QString RawText(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<QString>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Invalid UTF-8 is replaced, since a throw here would hide the error being reported.
  return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace ServerResponseCodes
