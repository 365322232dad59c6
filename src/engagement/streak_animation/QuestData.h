// How one quest stood before a game and after it, for the in-game quest pop-up.
#pragma once

#include <memory>
#include <vector>

#include "data/models/IndividualQuestConfig.h"

class QuestData {
 public:
  using Quest = std::shared_ptr<IndividualQuestConfig>;

  static QuestData Invalid() { return {}; }
  static QuestData Create(bool questsWereReset, Quest newState, Quest previousState);

  /// The unclaimed quest that the game moved forward, preferring the one nearest to done, then the larger one;
  /// false when none moved.
  static bool FindProgressedQuest(bool previousQuestsHaveReset, const std::vector<Quest>& updatedQuests,
                                  const std::vector<Quest>& previousQuests, QuestData& progressedQuest);

  bool IsValid() const { return _newState && _previousState; }
  const Quest& NewState() const { return _newState; }
  int NewProgress() const { return _newState->Progress(); }
  /// From nothing after a reset of the quests.
  int PreviousProgress() const { return _questsWereReset ? 0 : _previousState->Progress(); }
  int RequiredProgress() const { return _newState->RequiredProgress(); }

 private:
  Quest _newState;
  Quest _previousState;
  bool _questsWereReset = false;
};
