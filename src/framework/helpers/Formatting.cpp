/*
 * Writes whole amounts in full with digit groups, or shortened with a suffix by the first scale
 * that the value reaches. Rounding is finished in integers before a double is made for printing.
 */
#include "framework/helpers/Formatting.h"

#include <QLocale>

namespace Formatting {
namespace {

struct Scale {
  qint64 from;
  qint64 divisor;
  int decimals;
  char suffix;
};

constexpr qint64 kThousand = 1'000;
constexpr qint64 kMillion = 1'000 * kThousand;
constexpr qint64 kBillion = 1'000 * kMillion;
constexpr qint64 kTrillion = 1'000 * kBillion;

// Largest first, because the first match wins.
constexpr Scale kScales[] = {
    {10 * kTrillion, kTrillion, 1, 'T'},  {kTrillion, kTrillion, 2, 'T'},      {10 * kBillion, kBillion, 1, 'B'},
    {kBillion, kBillion, 2, 'B'},         {100 * kMillion, kMillion, 1, 'M'},  {kMillion, kMillion, 2, 'M'},
    {100 * kThousand, kThousand, 1, 'k'}, {10 * kThousand, kThousand, 2, 'k'},
};

// In integers, since a double holds few decimal halves exactly.
qint64 DivideHalfEven(qint64 value, qint64 divisor) {
  const qint64 quotient = value / divisor;
  const qint64 twiceTheRest = 2 * (value % divisor);
  // A half goes up only from an odd quotient: 25 by 10 gives 2, but 35 by 10 gives 4.
  const bool goesUp = twiceTheRest == divisor ? quotient % 2 != 0 : twiceTheRest > divisor;
  return goesUp ? quotient + 1 : quotient;
}

// 12'345 at two decimals is divided by 10 into 1'234 steps and gives "12.34k". 150'000 becomes
// 1'500 tenths and gives "150k", as the shortest form drops zeros.
QString Shortened(qint64 value, const Scale& scale) {
  const int stepsPerUnit = scale.decimals == 2 ? 100 : 10;
  const qint64 steps = DivideHalfEven(value, scale.divisor / stepsPerUnit);
  return QString::number(static_cast<double>(steps) / stepsPerUnit, 'f', QLocale::FloatingPointShortest) + scale.suffix;
}

}  // namespace

QString Grouped(qint64 value) {
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString FormatZorvoPoints(int points) {
  return Grouped(points).replace(',', ' ');
}

QString TruncateWithSuffix(qint64 value) {
  for (const Scale& scale : kScales) {
    if (value >= scale.from) return Shortened(value, scale);
  }
  // Amounts below 10'000 reach no scale, nor do negative ones.
  return Grouped(value);
}

}  // namespace Formatting
