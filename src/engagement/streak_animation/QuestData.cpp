/*
 * Picks the one quest to show by comparing the quests after a game with those before it, matched
 * by id. The quests that moved are sorted, and the first is stored with its earlier state.
 */
#include "engagement/streak_animation/QuestData.h"

#include <algorithm>

#include "data/models/StableSort.h"
#include "engine/core/Console.h"

namespace {

using Quest = QuestData::Quest;

Quest FirstWithId(const std::vector<Quest>& quests, const std::optional<QString>& id) {
  const auto found =
      std::ranges::find_if(quests, [&id](const Quest& quest) { return quest && quest->QuestId() == id; });
  return found == quests.end() ? nullptr : *found;
}

bool MadeProgress(const IndividualQuestConfig& updated, const IndividualQuestConfig* previous, bool reset) {
  if (updated.Claimed()) return false;
  // After a reset the old progress no longer counts: going from 8 to 2 is progress then, as 2 is
  // above 0, but not without a reset.
  if (!previous || reset) return updated.Progress() > 0;
  return updated.Progress() > previous->Progress();
}

}  // namespace

QuestData QuestData::Create(bool questsWereReset, Quest newState, Quest previousState) {
  QuestData data;
  data._newState = std::move(newState);
  data._previousState = std::move(previousState);
  data._questsWereReset = questsWereReset;
  return data;
}

bool QuestData::FindProgressedQuest(bool previousQuestsHaveReset, const std::vector<Quest>& updatedQuests,
                                    const std::vector<Quest>& previousQuests, QuestData& progressedQuest) {
  std::vector<Quest> candidates;
  for (const Quest& updated : updatedQuests) {
    if (!updated) continue;
    const Quest previous = FirstWithId(previousQuests, updated->QuestId());
    if (MadeProgress(*updated, previous.get(), previousQuestsHaveReset)) candidates.push_back(updated);
  }
  if (candidates.empty()) {
    Console::Log("No quests have made progress; not showing quest progress animation");
    progressedQuest = Invalid();
    return false;
  }
  // Nearest to done first, then the larger quest; otherwise the server's order.
  StableSortBy(candidates, [](const Quest& quest) {
    // A quest at 8 of 10 and one at 1 of 3 both lack 2, giving (2, -10) and (2, -3), so the quest
    // of 10 wins. Overshooting counts as 0 missing.
    return std::pair(std::max(quest->RequiredProgress() - quest->Progress(), 0), -quest->RequiredProgress());
  });
  const Quest newState = FirstWithId(updatedQuests, candidates.front()->QuestId());
  Quest previousState = FirstWithId(previousQuests, newState->QuestId());
  // A quest with no earlier state gets a copy of itself at progress 0, because IsValid() needs
  // both states.
  if (!previousState) previousState = newState->Mutate(newState->Claimed(), 0);
  progressedQuest = Create(previousQuestsHaveReset, newState, previousState);
  return true;
}
