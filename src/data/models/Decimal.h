// An exact base-ten number, for the fractions that the server sends as decimals.
#pragma once

#include <QString>

/// Whole units of 10 to the power -scale. Equal values compare equal whatever their scale: 1.5 == 1.50.
class Decimal {
 public:
  static constexpr int kMaxScale = 18;

  constexpr Decimal() = default;
  /// Throws `ArgumentOutOfRangeError` for a scale outside 0 to 18.
  Decimal(qint64 units, int scale);

  static Decimal FromInteger(qint64 value) { return {value, 0}; }
  /// The nearest decimal of at most 15 significant digits. Throws `OverflowError` for a value that is not finite or
  /// does not fit.
  static Decimal FromDouble(double value);
  /// The invariant form: blanks around it, an optional sign, digits and an optional point with more digits. Digits
  /// past the 18th decimal, or past what fits, round half to even. Throws `FormatError` or `OverflowError`.
  static Decimal Parse(const QString& text);

  qint64 Units() const { return _units; }
  int Scale() const { return _scale; }
  double ToDouble() const;
  /// "0.05", "-2", "1.50": as many decimals as the scale.
  QString ToString() const;

  friend bool operator==(const Decimal& first, const Decimal& second);
  size_t Hash(size_t seed = 0) const;
  friend size_t qHash(const Decimal& value, size_t seed = 0) { return value.Hash(seed); }

 private:
  /// The same value without trailing zeros after the point.
  Decimal Normalised() const;

  qint64 _units = 0;
  int _scale = 0;
};
