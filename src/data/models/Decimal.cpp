#include "data/models/Decimal.h"

#include <QHashFunctions>

#include <charconv>
#include <cmath>
#include <ranges>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace {

constexpr int kSignificantDigitsOfDouble = 15;

/// A magnitude as decimal digits, most significant first, and how many of them lie after the point.
struct Digits {
  std::string digits;
  int scale = 0;
};

bool IsBlank(QChar c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Adds one to the last digit, carrying to the left.
void Increment(std::string& digits) {
  for (char& digit : std::views::reverse(digits)) {
    if (digit != '9') {
      ++digit;
      return;
    }
    digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

/// Drops digits after the point until `scale` are left; a half goes to the even neighbour.
void RoundTo(Digits& value, int scale) {
  const int dropped = value.scale - scale;
  if (dropped <= 0) return;
  const auto kept = static_cast<std::ptrdiff_t>(value.digits.size()) - dropped;
  std::string rest = kept >= 0 ? value.digits.substr(kept) : std::string(-kept, '0') + value.digits;
  value.digits.resize(std::max<std::ptrdiff_t>(kept, 0));
  value.scale = scale;

  const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
  const bool exactHalf = rest[0] == '5' && !aboveHalf;
  const bool lastIsOdd = !value.digits.empty() && (value.digits.back() - '0') % 2 == 1;
  if (aboveHalf || (exactHalf && lastIsOdd)) Increment(value.digits);
}

/// The units, or nothing when they do not fit in 64 bits.
std::optional<qint64> UnitsOf(const Digits& value, bool negative) {
  unsigned __int128 units = 0;
  for (const char digit : value.digits) {
    units = units * 10 + static_cast<unsigned>(digit - '0');
    if (units > static_cast<unsigned __int128>(std::numeric_limits<qint64>::max()) + 1) return std::nullopt;
  }
  if (!negative && units > static_cast<unsigned __int128>(std::numeric_limits<qint64>::max())) return std::nullopt;
  return negative ? static_cast<qint64>(-static_cast<__int128>(units)) : static_cast<qint64>(units);
}

/// Rounds away as many decimals as it takes for the units to fit.
Decimal Fit(Digits value, bool negative) {
  RoundTo(value, std::min(value.scale, Decimal::kMaxScale));
  while (true) {
    if (const auto units = UnitsOf(value, negative)) return {*units, value.scale};
    if (value.scale == 0) throw OverflowError("Value was either too large or too small for a Decimal.");
    RoundTo(value, value.scale - 1);
  }
}

}  // namespace

Decimal::Decimal(qint64 units, int scale) : _units(units), _scale(scale) {
  if (scale < 0 || scale > kMaxScale) throw ArgumentOutOfRangeError("scale");
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw OverflowError("Value was either too large or too small for a Decimal.");
  if (value == 0) return {};
  // "d.dddddddddddddde+XX": the first significant digit, the point, fourteen more and the exponent.
  const std::string text = fmt::format("{:.{}e}", std::abs(value), kSignificantDigitsOfDouble - 1);
  const auto exponentAt = text.find('e');
  const int exponent = std::stoi(text.substr(exponentAt + 1));
  Digits digits{text.substr(0, 1) + text.substr(2, exponentAt - 2), kSignificantDigitsOfDouble - 1 - exponent};
  if (digits.scale < 0) {
    digits.digits.append(-digits.scale, '0');
    digits.scale = 0;
  }
  return Fit(std::move(digits), value < 0).Normalised();
}

Decimal Decimal::Parse(const QString& text) {
  const auto invalid = [&] { return FormatError(Format("The input string '{0}' was not in a correct format.", text)); };
  qsizetype at = 0;
  qsizetype end = text.size();
  while (at < end && IsBlank(text[at])) ++at;
  while (end > at && IsBlank(text[end - 1])) --end;

  bool negative = false;
  if (at < end && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  Digits value;
  bool pastPoint = false;
  bool anyDigit = false;
  for (; at < end; ++at) {
    const QChar c = text[at];
    if (c == '.' && !pastPoint) {
      pastPoint = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (value.digits.empty() && c == '0' && !pastPoint) continue;
      value.digits.push_back(static_cast<char>(c.unicode()));
      value.scale += pastPoint ? 1 : 0;
    } else {
      throw invalid();
    }
  }
  if (!anyDigit) throw invalid();
  return Fit(std::move(value), negative);
}

double Decimal::ToDouble() const {
  const std::string text = ToString().toStdString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

QString Decimal::ToString() const {
  const bool negative = _units < 0;
  // The magnitude of the smallest value does not fit a signed number.
  std::string digits =
      std::to_string(static_cast<unsigned long long>(negative ? -(_units + 1) : _units) + (negative ? 1ULL : 0ULL));
  if (std::ssize(digits) <= _scale) digits.insert(0, _scale - digits.size() + 1, '0');
  if (_scale > 0) digits.insert(digits.size() - _scale, 1, '.');
  return QString::fromStdString((negative ? "-" : "") + digits);
}

Decimal Decimal::Normalised() const {
  Decimal value = *this;
  while (value._scale > 0 && value._units % 10 == 0) {
    value._units /= 10;
    --value._scale;
  }
  return value;
}

bool operator==(const Decimal& first, const Decimal& second) {
  const Decimal a = first.Normalised();
  const Decimal b = second.Normalised();
  return a._units == b._units && a._scale == b._scale;
}

size_t Decimal::Hash(size_t seed) const {
  const Decimal normalised = Normalised();
  return qHashMulti(seed, normalised._units, normalised._scale);
}
