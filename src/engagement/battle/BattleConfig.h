// A battle as the server set it up: the opponent it picked, and the level and seed that both players play.
#pragma once

#include <memory>
#include <optional>

#include "backend/functions/CallableResult.h"

/// Immutable.
class BattleConfig {
 public:
  /// Throws `ArgumentNullError` without a result, `ArgumentError` for an answer without data and `InvalidCastError`
  /// for data that is no map.
  static std::shared_ptr<const BattleConfig> From(const std::optional<CallableResult>& result);

  /// Absent when the answer had none.
  const std::optional<QString>& BattleId() const { return _battleId; }
  const QString& OpponentName() const { return _opponentName; }
  int Level() const { return _level; }
  int Seed() const { return _seed; }

  /// For log lines.
  QString ToString() const;

 private:
  BattleConfig() = default;

  std::optional<QString> _battleId;
  QString _opponentName;
  int _level = 0;
  int _seed = 0;
};
