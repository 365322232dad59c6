// A rate as two whole numbers.
#pragma once

struct Fraction {
  int Numerator;
  int Denominator;

  /// A small fraction within a millionth of `value`; NaN gives 1/1. Throws when the numerator would not fit.
  static Fraction Parse(double value);

  bool operator==(const Fraction&) const = default;
};
