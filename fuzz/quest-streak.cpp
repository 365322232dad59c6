// Quests and the streak, as the reward configuration reads them from its answer, and the comparisons made of them.
#include "FuzzSupport.h"
#include "data/models/QuestConfig.h"
#include "data/models/StreakConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json || !json->is_object()) return 0;
  Fuzz::ExpectOnly<ArgumentError, InvalidCastError, FormatError, OverflowError, KeyNotFoundError>([&] {
    const auto quests = QuestConfig::From(*json);
    QuestConfig::AreQuestsEqual(quests.get(), QuestConfig::From(*json).get());
    QuestConfig::HaveQuestsReset(*quests, *QuestConfig::Empty());
    for (const auto& quest : *quests) {
      quest->WillEnterGame();
      qHash(*quest);
    }
    const auto streak = StreakConfig::From(*json);
    streak->CanRedeem();
    qHash(*streak);
    if (!streak->IsEmpty()) streak->CurrentLevel().RewardPercentage().ToString();
  });
  return 0;
}
