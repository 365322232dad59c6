/*
 * Stores each quest's progress by its id, together with the quests' next reset time, and answers
 * later lookups until that time.
 */
#include "engagement/streak_window/QuestProgressCache.h"

#include "data/models/QuestConfig.h"
#include "engine/core/Errors.h"
#include "engine/time/Time.h"

void QuestProgressCache::RememberSeenProgress(const std::shared_ptr<const QuestConfig>& config) {
  if (!config) throw ArgumentNullError("config");
  _questProgress.clear();
  _expiration = config->NextResetTimeUtc();
  for (const auto& quest : config->Quests()) {
    // Quests without an id share the empty key, where the last one wins.
    if (quest) _questProgress[quest->QuestId().value_or(QString())] = quest->Progress();
  }
}

int QuestProgressCache::GetPreviouslySeenProgress(const std::shared_ptr<IndividualQuestConfig>& quest) const {
  if (!quest) throw ArgumentNullError("quest");
  // The reset moment itself already counts as expired: with a reset at 12:00:00, a progress of 3
  // is returned at 11:59:59 and 0 at 12:00:00.
  if (_expiration <= Time::UtcNow()) return 0;
  const auto seen = _questProgress.find(quest->QuestId().value_or(QString()));
  return seen == _questProgress.end() ? 0 : seen->second;
}
