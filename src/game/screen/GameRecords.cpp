/*
 * Keeps the best winning times under numbered preference keys and counts wins.
 */
#include "game/screen/GameRecords.h"

#include <utility>

#include "data/config/Constants.h"
#include "engine/storage/Preferences.h"

namespace GameRecords {
namespace {

constexpr auto TOP_SCORE = "TOP_SCORE";

QString KeyOf(int place) {
  return TOP_SCORE + QString::number(place + 1);
}

}  // namespace

std::array<int, NumberTopScore> GetTopScore() {
  std::array<int, NumberTopScore> times{};
  for (int place = 0; place < NumberTopScore; ++place) {
    const int time = Preferences::GetInt(KeyOf(place), kNoTime);
    times[place] = time < 0 ? kNoTime : time;
  }
  return times;
}

void SaveTopScore(int time) {
  int place = 0;
  // Each displaced time is carried on to the next place: saving 100 into 90, 120, 10000 stores 90,
  // 100, 120, and 10000 drops out.
  for (int kept : GetTopScore()) {
    if (time < kept) std::swap(time, kept);
    Preferences::SetInt(KeyOf(place++), kept);
  }
  Preferences::Save();
}

void CountWin() {
  Preferences::CountOneMore(Constants::Prefs::kNumWins);
}

}  // namespace GameRecords
