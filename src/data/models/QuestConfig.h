// The user's current quests and when they reset, from the reward configuration.
#pragma once

#include <QDateTime>

#include <vector>

#include "data/models/IndividualQuestConfig.h"

/// Immutable, apart from each quest's claim. Compared by identity; `AreQuestsEqual` compares the quests.
class QuestConfig {
 public:
  using Quest = std::shared_ptr<IndividualQuestConfig>;

  /// The keys that a staging build expects.
  static const QStringList& Keys();
  /// No quests, resetting a year after it was first used.
  static const std::shared_ptr<const QuestConfig>& Empty();

  /// From the whole answer map. `Empty` when nobody is signed in, or when the answer has no usable quests.
  static std::shared_ptr<const QuestConfig> From(const Json& answer);

  static bool AreQuestsEqual(const QuestConfig* first, const QuestConfig* second);
  /// The timer grew, or the previous reset time has passed.
  static bool HaveQuestsReset(const QuestConfig& updatedConfig, const QuestConfig& previousConfig);

  QDateTime NextResetTimeUtc() const { return _nextResetTimeUtc; }
  const std::vector<Quest>& Quests() const { return _quests; }
  /// As received, also when negative.
  qint64 ResetTimerMs() const { return _resetTimerMs; }
  bool IsEmpty() const { return _quests.empty(); }

  auto begin() const { return _quests.begin(); }
  auto end() const { return _quests.end(); }

 private:
  QuestConfig() = default;

  QDateTime _nextResetTimeUtc;
  std::vector<Quest> _quests;
  qint64 _resetTimerMs = 0;
};
