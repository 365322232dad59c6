// Cards as plain values from 0 to 51, ordered by rank and then by suit.
#pragma once

#include <QList>
#include <QString>

using CardList = QList<int>;

namespace CardValue {

inline constexpr int kCount = 52;
inline constexpr int kSuitCount = 4;
inline constexpr int kAce = 0;
inline constexpr int kTwo = 1;
inline constexpr int kKing = 12;

constexpr int Rank(int value) {
  return value / kSuitCount;
}
/// Clubs, Spades, Diamonds, Hearts.
constexpr int Suit(int value) {
  return value % kSuitCount;
}
constexpr bool IsRed(int value) {
  return Suit(value) >= 2;
}

QString GetSuitFromValue(int value);
QString GetDisplayValueFromValue(int value);
/// "Queen of Hearts"; "undefined" for a negative value.
QString GetDisplayString(int value);

}  // namespace CardValue
