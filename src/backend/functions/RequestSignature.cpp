/*
 * Turns a request's fields into the one text that gets hashed: `SignedText` walks the keys in the
 * order of `OrdinalKeys` and appends the bare values, without keys or separators. `ValueText`
 * flattens an object by one level, and `ScalarText` writes the single values. The server has to
 * form the same characters, so a change of order or number form here breaks the match.
 */
#include "backend/functions/RequestSignature.h"

#include <charconv>

#include "data/config/AppSettings.h"
#include "engine/core/Errors.h"

namespace RequestSignature {
namespace {

constexpr int kSignificantDigits = 15;

QString ScalarText(const std::string& key, const Json& value) {
  if (value.is_string()) return value.get<QString>();
  if (value.is_number_integer()) return QString::number(value.get<qint64>());
  if (value.is_number_unsigned()) return QString::number(value.get<quint64>());
  if (value.is_number_float()) return NumberText(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  throw InvalidOperationError("cannot sign the value of '" + QString::fromStdString(key) + "'");
}

// An object gives its inner values in key order: {"b": 2, "a": "x"} becomes "x2". Inner nulls are
// skipped, while arrays and deeper objects throw in `ScalarText`.
QString ValueText(const std::string& key, const Json& value) {
  if (!value.is_object()) return ScalarText(key, value);
  QString text;
  for (const std::string& innerKey : OrdinalKeys(value)) {
    const Json& inner = value[innerKey];
    if (!inner.is_null()) text += ScalarText(innerKey, inner);
  }
  return text;
}

}  // namespace

std::vector<std::string> OrdinalKeys(const Json& map) {
  std::vector<std::pair<QString, std::string>> keys;
  for (const auto& [key, value] : map.items()) keys.emplace_back(QString::fromStdString(key), key);
  // Capitals come before small letters: "Z" sorts ahead of "a".
  std::ranges::sort(keys, [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
  std::vector<std::string> sorted;
  sorted.reserve(keys.size());
  for (auto& [text, key] : keys) sorted.push_back(std::move(key));
  return sorted;
}

QString NumberText(double number) {
  // Rounded exactly, as the C library's "%.15g" is and Qt's own conversion is not, and free of the locale.
  std::array<char, 32> text{};
  // The longest results stay well under 32 characters, so the error code needs no look. 2.50 gives
  // "2.5" and 5.0 gives "5".
  auto* const end = std::to_chars(text.begin(), text.end(), number, std::chars_format::general, kSignificantDigits).ptr;
  return QString::fromLatin1(text.data(), end - text.data());
}

QString SignedText(const Json& fields, const QString& userId) {
  QString text;
  for (const std::string& key : OrdinalKeys(fields)) {
    const Json& value = fields[key];
    if (value.is_null()) throw ArgumentNullError(QString::fromStdString(key));
    text += ValueText(key, value);
  }
  return text + userId + AppSettings::RequestSigningConstant();
}

}  // namespace RequestSignature
