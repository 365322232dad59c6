// A move worth making.
#pragma once

#include "game/rules/CardValue.h"

struct Hint {
  /// Of the first card to move; 0 for the waste's top card.
  int Index = 0;
  int Column = 0;
  /// Foundations first; never empty.
  QList<int> ListDes;
  CardList ListCard;

  bool operator==(const Hint&) const = default;
};
