/*
 * Keeps the level records as one preference string, read and written whole. Load takes the string
 * only if Parse finds it complete, and otherwise stores a fresh set at once. SavePoint changes the
 * current record, opens the next level and writes everything back through Save. CurrentLevel is
 * not in the string, so it is 0 after a load and has to be set before SavePoint.
 */
#include "game/arcade/ArcadeProgress.h"

#include <QRegularExpression>

#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr auto USER_DATA = "USER_DATA";
constexpr auto kFurthestLevelKey = "LevelMax";

struct Award {
  int stars;
  int score;
};

Award AwardFor(int time) {
  // At 100 seconds this gives 18000 - 10000 = 8000 points.
  if (time < 120) return {3, 18000 - 100 * time};
  if (time < 180) return {2, 15000 - 50 * time};
  // The stored form has no room for a minus sign.
  return {1, std::max(1200 - time, 0)};
}

/// The pieces after each `separator`; none unless the text starts with one.
QStringList Groups(const QString& text, QChar separator) {
  return text.startsWith(separator) ? text.mid(1).split(separator) : QStringList();
}

}  // namespace

ArcadeProgress ArcadeProgress::Load() {
  if (const auto stored = Parse(Preferences::GetString(USER_DATA))) return *stored;
  const ArcadeProgress fresh = Fresh();
  fresh.Save();
  return fresh;
}

void ArcadeProgress::ClearData() {
  Preferences::DeleteKey(USER_DATA);
  Preferences::Save();
}

void ArcadeProgress::SavePoint(int time) {
  const Award award = AwardFor(time);
  CurrentMapData().Star = award.stars;
  CurrentMapData().Score = award.score;
  // The last level, index 49, has no successor: min(50, 49) opens it again.
  const int next = std::min(CurrentLevel + 1, MapNumber * LevelPerMap - 1);
  LevelAt(next).IsLock = false;
  // Counted from 1 and never lowered here: with 20 stored, winning index 3 offers 5 and leaves 20.
  Preferences::SetInt(kFurthestLevelKey, std::max(Preferences::GetInt(kFurthestLevelKey), next + 1));
  Save();
}

ArcadeProgress ArcadeProgress::Fresh() {
  QList<MapData> map;
  for (int level = 1; level <= LevelPerMap; ++level) map << MapData{.Level = level};
  ArcadeProgress progress;
  progress.AllMapData.fill(map, MapNumber);
  progress.LevelAt(0).IsLock = false;
  return progress;
}

std::optional<ArcadeProgress> ArcadeProgress::Parse(const QString& text) {
  // Nine digits at most keep each number within an int.
  static const QRegularExpression levelPattern(QRegularExpression::anchoredPattern(R"((\d{1,9})-(\d{1,9})-(\d{1,9}))"));
  ArcadeProgress progress;
  for (const QString& mapText : Groups(text, '*')) {
    auto& map = progress.AllMapData.emplace_back();
    for (const QString& levelText : Groups(mapText, '+')) {
      const auto fields = levelPattern.match(levelText);
      if (!fields.hasMatch()) return std::nullopt;
      map << MapData{.Level = static_cast<int>(map.size()) + 1,
                     .Star = fields.captured(2).toInt(),
                     .Score = fields.captured(3).toInt(),
                     .IsLock = fields.captured(1).toInt() != 1};
    }
    // LevelAt relies on full maps, so one of the wrong length rejects the whole text.
    if (map.size() != LevelPerMap) return std::nullopt;
  }
  return progress.AllMapData.size() == MapNumber ? std::optional(progress) : std::nullopt;
}

void ArcadeProgress::Save() const {
  QString text;
  for (const auto& map : AllMapData) {
    text += '*';
    // An open level with 3 stars and 8000 points becomes +1-3-8000.
    for (const MapData& level : map) text += Format("+{0}-{1}-{2}", level.IsLock ? 0 : 1, level.Star, level.Score);
  }
  Preferences::SetString(USER_DATA, text);
  Preferences::Save();
}
