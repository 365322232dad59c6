/*
 * Names cards by splitting a value into rank and suit: 47 is rank 11 and suit 3, the Queen of
 * Hearts.
 */
#include "game/rules/CardValue.h"

#include <array>

namespace CardValue {
namespace {

constexpr std::array Suits{"Clubs", "Spades", "Diamonds", "Hearts"};
constexpr std::array ValueNames{"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};

}  // namespace

QString GetSuitFromValue(int value) {
  return Suits.at(Suit(value));
}

QString GetDisplayValueFromValue(int value) {
  return ValueNames.at(Rank(value));
}

QString GetDisplayString(int value) {
  // A value such as -1 has a negative remainder, for which `at` would throw, so the sign is tested
  // first.
  return value < 0 ? "undefined" : GetDisplayValueFromValue(value) + " of " + GetSuitFromValue(value);
}

}  // namespace CardValue
