// A recorded game as its replay file holds it: the deal, and the moves in the order they were played.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "game/table/RecordedMove.h"

/// The deal is part of the files this app writes because a replay fits no other: the same moves on another deal are
/// nonsense. A file of moves alone is played on the deal of the game in hand.
struct GameReplay {
  /// The 52 cards in the order that `CardControl::LayOut` and `StockOf` read; empty when the file names none.
  CardList Deal;
  QList<RecordedMove> Moves;

  /// Throws `Error` naming what is wrong when the text is not a replay.
  static GameReplay FromJson(const QByteArray& text);
  /// UTF-8, indented.
  QByteArray ToJson() const;

  /// Throws `Error` when the file is missing, unreadable or not a replay.
  static GameReplay Read(const QString& path);
  /// Replaces the file whole, or throws `Error` and leaves it as it was.
  void Write(const QString& path) const;
};
