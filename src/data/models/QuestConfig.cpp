/*
 * Builds the user's quest list and its reset time from a server answer, and compares two such
 * configurations. `From` turns the server's remaining milliseconds into a fixed UTC moment, and
 * falls back to the shared `Empty` object when there is nothing usable. `HaveQuestsReset` works on
 * that moment and on the timer as it was received.
 */
#include "data/models/QuestConfig.h"

#include "backend/auth/IProxyUser.h"
#include "data/models/ServerTime.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "framework/server/DictionaryExtensions.h"

namespace {

constexpr int kDaysUntilEmptyResets = 365;

}  // namespace

const QStringList& QuestConfig::Keys() {
  static const QStringList keys{"resetTimerMs", "quests"};
  return keys;
}

const std::shared_ptr<const QuestConfig>& QuestConfig::Empty() {
  static const std::shared_ptr<const QuestConfig> empty = [] {
    auto config = std::shared_ptr<QuestConfig>(new QuestConfig());
    // Computed once, on the first call. Later calls return the same object with the same moment.
    config->_nextResetTimeUtc = Time::UtcNow().addDays(kDaysUntilEmptyResets);
    return config;
  }();
  return empty;
}

std::shared_ptr<const QuestConfig> QuestConfig::From(const Json& answer) {
  const auto entry = answer.find("questConfig");
  if (!Auth::User().IsAuthenticated() || entry == answer.end()) return Empty();
  if (entry->is_null()) {
    ULog::LogError("QuestConfig::From: questConfigData is null");
    return Empty();
  }
  const AnswerMap quests(*entry);
  DictionaryExtensions::LogIfMissingKeys(quests.Raw(), "QuestConfig::From", Keys());

  auto config = std::shared_ptr<QuestConfig>(new QuestConfig());
  config->_resetTimerMs = quests.Lenient<qint64>("resetTimerMs");
  // A negative timer counts as 0, so the reset falls at the current time, while `ResetTimerMs`
  // keeps the negative number.
  config->_nextResetTimeUtc = ServerTime::AddMilliseconds(Time::UtcNow(), std::max<qint64>(config->_resetTimerMs, 0));
  const Json* list = quests.Find("quests");
  if (!list || !list->is_array()) {
    ULog::LogError("QuestConfig::From: rawQuestList is null");
    return Empty();
  }
  for (const Json& quest : *list) config->_quests.push_back(IndividualQuestConfig::From(quest));
  return config;
}

bool QuestConfig::AreQuestsEqual(const QuestConfig* first, const QuestConfig* second) {
  if (first == second) return true;
  if (!first || !second) return false;
  // Order matters: the same quests in another sequence are not equal.
  return std::ranges::equal(first->_quests, second->_quests, [](const Quest& a, const Quest& b) {
    return IndividualQuestConfig::Equals(a.get(), b.get());
  });
}

bool QuestConfig::HaveQuestsReset(const QuestConfig& updatedConfig, const QuestConfig& previousConfig) {
  // A countdown shrinks between answers, so a larger one means a new period: 5000 before and
  // 86400000 now is a reset. `Empty` has a timer of 0, so going from it to any positive timer also
  // counts.
  return previousConfig._resetTimerMs < updatedConfig._resetTimerMs ||
         previousConfig._nextResetTimeUtc < Time::UtcNow();
}
