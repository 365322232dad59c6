/*
 * Searches for a fraction by raising the numerator while the guess is too low and the denominator
 * when it is too high.
 */
#include "framework/helpers/Fraction.h"

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"

namespace {

constexpr double kTolerance = 1e-6;

int NearestNumerator(double value, int denominator) {
  const double numerator = RoundHalfEven(value * denominator);
  const bool fits = std::abs(numerator) < std::numeric_limits<int>::max();
  if (!fits) throw ArgumentOutOfRangeError("value");
  return static_cast<int>(numerator);
}

}  // namespace

// For 0.75 the guesses are 1/1, 2/2, 2/3, 3/3 and 3/4.
Fraction Fraction::Parse(double value) {
  // Counting up from 1 would arrive at the same place, slowly.
  Fraction guess{value > 2 ? NearestNumerator(value, 1) - 1 : 1, 1};
  while (true) {
    const double error = static_cast<double>(guess.Numerator) / guess.Denominator - value;
    // Negated so that NaN, which fails every ordered comparison, ends the loop.
    if (!(std::abs(error) > kTolerance)) return guess;
    if (error < 0) {
      ++guess.Numerator;
    } else {
      guess.Numerator = NearestNumerator(value, ++guess.Denominator);
    }
  }
}
