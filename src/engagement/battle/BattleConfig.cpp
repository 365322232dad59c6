/*
 * Reads the server's answer into a battle configuration. A missing result, or one without data,
 * throws, while a missing id stays absent and a missing name becomes empty.
 */
#include "engagement/battle/BattleConfig.h"

#include "data/models/AnswerMap.h"
#include "engine/core/Text.h"
#include "framework/server/DictionaryExtensions.h"

std::shared_ptr<const BattleConfig> BattleConfig::From(const std::optional<CallableResult>& result) {
  if (!result) throw ArgumentNullError("result");
  if (result->Data.is_null()) throw ArgumentError("BattleConfig::From: result has no data");
  const AnswerMap answer(result->Data);
  DictionaryExtensions::LogIfMissingKeys(answer.Raw(), "BattleConfig", {"battleId", "opponentName", "level", "seed"});

  // `std::make_shared` cannot reach the private constructor. The object is filled through this
  // non-const pointer and becomes read-only when returned.
  auto config = std::shared_ptr<BattleConfig>(new BattleConfig());
  config->_battleId = answer.Text("battleId");
  config->_opponentName = answer.Text("opponentName").value_or(QString());
  config->_level = answer.Lenient<int>("level");
  config->_seed = answer.Lenient<int>("seed");
  return config;
}

QString BattleConfig::ToString() const {
  return Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "BattleId", _battleId.value_or(QString()), "OpponentName",
                _opponentName, "Level", _level, "Seed", _seed);
}
