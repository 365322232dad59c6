/*
 * Reads typed values out of a JSON map in two manners. The lenient one gives a default for a
 * missing or null entry and converts between booleans, numbers and texts; the strict one demands
 * that the key exists and holds the very kind asked for. Both look entries up through `Find` and
 * report a wrong kind through `ThrowCast`, with the key in the message. Lenient conversion runs
 * from `Convert` to `FromNumber` or `FromText`, which choose the rule by the target type at
 * compile time. The map is borrowed, not copied, so the JSON must outlive every view of it.
 */
#include "data/models/AnswerMap.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

namespace {

using Kind = Json::value_t;

// The end of the error messages, as in "'count' holds a text, not a 32-bit integer". A type
// without its own entry reads as "a number"; `Json` stands for a list because `StrictList` reports
// with it.
template <class T>
constexpr const char* kWanted = "a number";
template <>
constexpr const char* kWanted<bool> = "a boolean";
template <>
constexpr const char* kWanted<int> = "a 32-bit integer";
template <>
constexpr const char* kWanted<qint64> = "a 64-bit integer";
template <>
constexpr const char* kWanted<float> = "a 32-bit floating number";
template <>
constexpr const char* kWanted<double> = "a floating number";
template <>
constexpr const char* kWanted<Decimal> = "a decimal";
template <>
constexpr const char* kWanted<QString> = "a text";
template <>
constexpr const char* kWanted<AnswerMap> = "a map";
template <>
constexpr const char* kWanted<Json> = "a list";

// The empty key belongs to the map passed to the constructor, which has no key of its own: "the
// value holds a list, not a map".
QString Quoted(std::string_view key) {
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
  return key.empty() ? QString("the value") : "'" + QString::fromUtf8(key.data(), std::ssize(key)) + "'";
}

template <class T>
[[noreturn]] void ThrowCast(const Json& value, std::string_view key) {
  throw InvalidCastError(Format("{0} holds {1}, not {2}", Quoted(key), AnswerValue::KindName(value), kWanted<T>));
}

template <class T>
[[noreturn]] void ThrowOverflow(std::string_view key) {
  throw OverflowError(Format("{0} is too large or too small for {1}", Quoted(key), kWanted<T>));
}

template <class T>
[[noreturn]] void ThrowFormat(const QString& text, std::string_view key) {
  throw FormatError(Format("{0} holds the text '{1}', which is not {2}", Quoted(key), text, kWanted<T>));
}

/// The blanks that the invariant number and truth forms allow around them.
bool IsBlank(QChar c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

QStringView Trimmed(QStringView text) {
  while (!text.isEmpty() && IsBlank(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
  return text;
}

// ASCII only, unlike `QChar::isDigit`, which accepts digits of other scripts; the parsers subtract
// '0' and rely on this.
bool IsDigit(QChar c) {
  return c >= '0' && c <= '9';
}

// Integers -----------------------------------------------------------------------------------------------------------

template <std::integral T>
T IntegerFromDouble(double value, std::string_view key) {
  // The range's ends as doubles: the lowest is a power of two, and so is one past the highest.
  constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
  // NaN and both infinities count as overflow; converting them to an integer would be undefined.
  if (!std::isfinite(value)) ThrowOverflow<T>(key);
  // Rounding comes before the range check, so 2147483647.4 still fits a 32-bit integer as
  // 2147483647.
  const double rounded = RoundHalfEven(value);
  // The upper test uses `>=` against one past the highest value. For 64 bits the highest value
  // itself has no exact double and would round up to that same power of two, letting an
  // overflowing number through a `>` test.
  if (rounded < kLowest || rounded >= -kLowest) ThrowOverflow<T>(key);
  return static_cast<T>(rounded);
}

/// An optional sign and ASCII digits, with blanks around them.
template <std::integral T>
T IntegerFromText(const QString& text, std::string_view key) {
  QStringView digits = Trimmed(text);
  const bool negative = !digits.isEmpty() && digits.front() == '-';
  if (!digits.isEmpty() && (digits.front() == '-' || digits.front() == '+')) digits = digits.sliced(1);
  // Refuses an empty text, a lone sign, a blank after the sign, a decimal point and group
  // separators.
  if (digits.isEmpty() || !std::ranges::all_of(digits, IsDigit)) ThrowFormat<T>(text, key);

  // Gathered negative, because the lowest value has no positive counterpart.
  T value = 0;
  for (const QChar digit : digits) {
    // For "-2147483648" the value goes from -214748364 to -2147483640 and then to -2147483648
    // without overflowing. One more digit, or a last digit of 9, throws.
    if (__builtin_mul_overflow(value, T{10}, &value) ||
        __builtin_sub_overflow(value, static_cast<T>(digit.unicode() - '0'), &value)) {
      ThrowOverflow<T>(key);
    }
  }
  // "2147483648" gathers to the same lowest value, but without the minus sign it has no 32-bit
  // result. The test must precede the negation, which would overflow.
  if (!negative && value == std::numeric_limits<T>::min()) ThrowOverflow<T>(key);
  return negative ? value : static_cast<T>(-value);
}

// Floating numbers ---------------------------------------------------------------------------------------------------

/// The invariant floating form: sign, digits with an optional point, an optional exponent. No group separators.
bool IsFloatingForm(QStringView text) {
  // Accepts "5.", ".5" and "-1.5e+3"; refuses ".", "1e", "1,000", "NaN" and "Infinity". The blanks
  // must already be trimmed.
  qsizetype at = 0;
  const auto digitsFrom = [&] {
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - start;
  };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  qsizetype mantissaDigits = digitsFrom();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissaDigits += digitsFrom();
  }
  if (mantissaDigits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digitsFrom() == 0) return false;
  }
  return at == text.size();
}

/// The exponent of an invariant floating form, held within a range that decides nothing more.
double ExponentOf(const std::string& form, std::size_t exponentAt) {
  if (exponentAt == std::string::npos) return 0;
  // Capped at a thousand million, so "1e99999999999" keeps its direction however many digits
  // follow. The loop starts at the exponent's sign, which is no digit and is skipped.
  double exponent = 0;
  const bool negative = form[exponentAt + 1] == '-';
  for (std::size_t at = exponentAt + 1; at < form.size(); ++at) {
    if (IsDigit(QChar(form[at]))) exponent = std::min(exponent * 10 + (form[at] - '0'), 1e9);
  }
  return negative ? -exponent : exponent;
}

/// Too large reads as infinity and too small as zero, as the platform's parse does.
template <std::floating_point T>
T FloatingFromText(const QString& text, std::string_view key) {
  const QStringView trimmed = Trimmed(text);
  if (!IsFloatingForm(trimmed)) ThrowFormat<T>(text, key);
  std::string form = trimmed.toLatin1().toStdString();
  // `std::from_chars` refuses a leading plus sign, though it accepts one in the exponent.
  if (form.front() == '+') form.erase(0, 1);
  T value = 0;
  const auto [end, error] = std::from_chars(form.data(), form.data() + form.size(), value);
  // The form was checked above, so being out of range is the only error left. `std::from_chars`
  // then leaves `value` unchanged and does not say whether the number was too large or too small.
  if (error != std::errc::result_out_of_range) return value;

  // Out of range either way: tell which way by where the first significant digit lies.
  const bool negative = form.front() == '-';
  const auto exponentAt = form.find_first_of("eE");
  const std::string mantissa = form.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0));
  const auto point = std::min(mantissa.find('.'), mantissa.size());
  const auto firstSignificant = std::min(mantissa.find_first_of("123456789"), mantissa.size());
  // Counts the places from the first significant digit to the point and adds the exponent. "1e400"
  // gives 1 - 0 + 400 = 401, which is infinity; "0.001e-400" gives 1 - 4 - 400 = -403, which is
  // zero. The sign is put back afterwards, so a tiny negative number becomes negative zero.
  const double magnitude =
      static_cast<double>(point) - static_cast<double>(firstSignificant) + ExponentOf(form, exponentAt);
  const T limit = magnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
  return negative ? -limit : limit;
}

/// A double beyond a float's range becomes an infinite float.
float FloatFromDouble(double value) {
  // Casting a finite double outside the float's range is undefined, so 1e39 is turned into
  // infinity by hand. NaN and infinities pass on to the cast, which keeps them.
  if (std::abs(value) > std::numeric_limits<float>::max() && std::isfinite(value)) {
    return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

// Truth values -------------------------------------------------------------------------------------------------------

bool BoolFromText(const QString& text, std::string_view key) {
  // Numbers in text form are no truth values: "1" throws, although the JSON number 1 converts to
  // true.
  const QStringView trimmed = Trimmed(text);
  if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0) return true;
  if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0) return false;
  ThrowFormat<bool>(text, key);
}

// Conversion of any kind ---------------------------------------------------------------------------------------------

template <class T, class Number>
T FromNumber(Number number, std::string_view key) {
  // Tested first, so that any number but zero is true, 0.4 included, instead of being rounded or
  // range-checked as an integer.
  if constexpr (std::is_same_v<T, bool>) {
    return number != 0;
  } else if constexpr (std::is_same_v<T, float> && std::is_same_v<Number, double>) {
    return FloatFromDouble(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, Decimal> && std::is_floating_point_v<Number>) {
    return Decimal::FromDouble(number);
  } else if constexpr (std::is_same_v<T, Decimal>) {
    // Goes through a signed 64-bit integer, so an unsigned value above 9223372036854775807 throws
    // an overflow even though a decimal was asked for.
    return Decimal::FromInteger(FromNumber<qint64>(number, key));
  } else if constexpr (std::is_floating_point_v<Number>) {
    return IntegerFromDouble<T>(number, key);
  } else {
    // `std::in_range` compares by value across signed and unsigned types. The number 3000000000 is
    // refused for a 32-bit integer, where a bare cast would give -1294967296.
    if (!std::in_range<T>(number)) ThrowOverflow<T>(key);
    return static_cast<T>(number);
  }
}

template <class T>
T FromText(const QString& text, std::string_view key) {
  if constexpr (std::is_same_v<T, bool>) {
    return BoolFromText(text, key);
  } else if constexpr (std::is_same_v<T, Decimal>) {
    // The key is not passed on, so an error from this parse cannot name it.
    return Decimal::Parse(text);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatingFromText<T>(text, key);
  } else {
    return IntegerFromText<T>(text, key);
  }
}

// A missing entry and a null one both give zero or false. A boolean is read as the integer 0 or 1,
// so true becomes 1.0 for a double. Maps and lists have no conversion and throw.
template <class T>
T Convert(const Json* found, std::string_view key) {
  if (!found) return T{};
  const Json& value = *found;
  switch (value.type()) {
    case Kind::null: return T{};
    case Kind::boolean: return FromNumber<T>(qint64{value.get<bool>()}, key);
    case Kind::number_integer: return FromNumber<T>(value.get<qint64>(), key);
    case Kind::number_unsigned: return FromNumber<T>(value.get<quint64>(), key);
    case Kind::number_float: return FromNumber<T>(value.get<double>(), key);
    case Kind::string: return FromText<T>(value.get<QString>(), key);
    default: ThrowCast<T>(value, key);
  }
}

// Lenient about absence but not about kind: a number is refused and not turned into text.
std::optional<QString> TextOf(const Json* value, std::string_view key) {
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) ThrowCast<QString>(*value, key);
  return value->get<QString>();
}

const Json* MapOf(const Json* value, std::string_view key) {
  if (!value || value->is_null()) return nullptr;
  if (!value->is_object()) ThrowCast<AnswerMap>(*value, key);
  return value;
}

}  // namespace

// Keeps the address of `map`, so a temporary must not be passed if the view is used after the
// statement.
AnswerMap::AnswerMap(const Json& map) : _map(&map) {
  if (!map.is_object()) ThrowCast<AnswerMap>(map, {});
}

// Null means that the key is missing; a key that holds JSON null gives a pointer to that null
// value. The strict readers depend on the difference: the first is `KeyNotFoundError`, the second
// `InvalidCastError`.
const Json* AnswerMap::Find(std::string_view key) const {
  const auto found = _map->find(key);
  return found == _map->end() ? nullptr : &*found;
}

template <class T>
T AnswerMap::Lenient(std::string_view key) const {
  return Convert<T>(Find(key), key);
}

std::optional<QString> AnswerMap::Text(std::string_view key) const {
  return TextOf(Find(key), key);
}

std::optional<AnswerMap> AnswerMap::Map(std::string_view key) const {
  const Json* map = MapOf(Find(key), key);
  return map ? std::optional(AnswerMap(*map)) : std::nullopt;
}

template <class T>
T AnswerMap::Strict(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) throw KeyNotFoundError(Format("expected to find key '{0}'", key));
  if constexpr (std::is_same_v<T, bool>) {
    if (value->is_boolean()) return value->get<bool>();
  } else if constexpr (std::is_same_v<T, qint64>) {
    if (value->is_number_integer()) {
      // `is_number_integer` holds for signed and unsigned storage alike. The unsigned case needs
      // the range check, as it may exceed the signed maximum.
      return value->is_number_unsigned() ? FromNumber<qint64>(value->get<quint64>(), key) : value->get<qint64>();
    }
  } else if constexpr (std::is_same_v<T, double>) {
    // An integer does not pass as a double: 3 throws, 3.0 is accepted.
    if (value->is_number_float()) return value->get<double>();
  } else if constexpr (std::is_same_v<T, QString>) {
    if (value->is_string()) return value->get<QString>();
  } else if constexpr (std::is_same_v<T, AnswerMap>) {
    if (value->is_object()) return AnswerMap(*value);
  }
  ThrowCast<T>(*value, key);
}

// Returns a reference into the borrowed map and checks nothing about the list's elements, whose
// kinds are left to the caller.
const Json& AnswerMap::StrictList(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) throw KeyNotFoundError(Format("expected to find key '{0}'", key));
  if (!value->is_array()) ThrowCast<Json>(*value, key);
  return *value;
}

// The template bodies are in this source file, so other files can link only against the types
// listed here. A new type needs a line here and an entry in `kWanted`, and for `Strict` a branch
// of its own, without which it would throw for every value.
template bool AnswerMap::Lenient<bool>(std::string_view) const;
template int AnswerMap::Lenient<int>(std::string_view) const;
template qint64 AnswerMap::Lenient<qint64>(std::string_view) const;
template float AnswerMap::Lenient<float>(std::string_view) const;
template double AnswerMap::Lenient<double>(std::string_view) const;
template Decimal AnswerMap::Lenient<Decimal>(std::string_view) const;
template bool AnswerMap::Strict<bool>(std::string_view) const;
template qint64 AnswerMap::Strict<qint64>(std::string_view) const;
template double AnswerMap::Strict<double>(std::string_view) const;
template QString AnswerMap::Strict<QString>(std::string_view) const;
template AnswerMap AnswerMap::Strict<AnswerMap>(std::string_view) const;

namespace AnswerValue {

QString KindName(const Json& value) {
  switch (value.type()) {
    case Kind::null: return "null";
    case Kind::boolean: return "a boolean";
    // Signed and unsigned are a matter of storage, so a message calls both an integer.
    case Kind::number_integer:
    case Kind::number_unsigned: return "an integer";
    case Kind::number_float: return "a floating number";
    case Kind::string: return "a text";
    case Kind::object: return "a map";
    case Kind::array: return "a list";
    default: return "an unknown kind";
  }
}

}  // namespace AnswerValue
