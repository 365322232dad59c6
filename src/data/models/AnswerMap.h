// One map of a server answer, read by the rules that every answer model shares.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "data/models/Decimal.h"
#include "engine/core/Json.h"

/// A value is read in one of four ways:
/// - lenient, `Lenient<T>`: absent or null is 0 or false; a boolean is 1 or 0, a number is true when it is not 0; an
///   integer must fit `T`; a floating number rounds to the nearest integer, a half to the even one; a text is read as
///   a number in the invariant form, or as "true" or "false" in any case with blanks around it;
/// - text, `Text`: a text, or absent;
/// - map, `Map`: a map, or absent;
/// - strict, `Strict<T>`: exactly that kind, and present.
/// Any other kind of value is an `InvalidCastError`. A number that does not fit is an `OverflowError`, and a text that
/// is no number a `FormatError`. The map refers to the JSON value, which must outlive it.
class AnswerMap {
 public:
  /// Throws `InvalidCastError` for anything but a map.
  explicit AnswerMap(const Json& map);

  const Json& Raw() const { return *_map; }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The value under the key, or null when the key is missing.
  const Json* Find(std::string_view key) const;

  /// `T` is bool, int, qint64, float, double or `Decimal`.
  template <class T>
  T Lenient(std::string_view key) const;
  std::optional<QString> Text(std::string_view key) const;
  std::optional<AnswerMap> Map(std::string_view key) const;
  /// `T` is bool, qint64, double, QString or `AnswerMap`. A missing key is a `KeyNotFoundError`.
  template <class T>
  T Strict(std::string_view key) const;
  const Json& StrictList(std::string_view key) const;

 private:
  const Json* _map;
};

namespace AnswerValue {

/// The name of a value's kind, for error messages: "a text", "a list", "null"...
QString KindName(const Json& value);

}  // namespace AnswerValue
