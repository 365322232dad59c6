// The stored records of the arcade mode's levels. Classic play creates and reads them but never changes them.
#pragma once

#include <QList>
#include <QString>

#include <optional>

struct MapData {
  /// From 1 within its map.
  int Level = 0;
  int Star = 0;
  int Score = 0;
  bool IsLock = true;

  bool operator==(const MapData&) const = default;
};

class ArcadeProgress {
 public:
  static constexpr int MapNumber = 5;
  static constexpr int LevelPerMap = 10;

  /// The maps in order, each with its levels in order.
  QList<QList<MapData>> AllMapData;
  /// The level being played, counted from 0 across all maps.
  int CurrentLevel = 0;

  /// What is stored; when that is missing or damaged, a fresh start, which is then stored.
  static ArcadeProgress Load();
  static void ClearData();

  MapData& CurrentMapData() { return LevelAt(CurrentLevel); }
  /// Scores the current level for a win in that many seconds, opens the next, and stores both.
  void SavePoint(int time);

 private:
  static ArcadeProgress Fresh();
  static std::optional<ArcadeProgress> Parse(const QString& text);
  MapData& LevelAt(int level) { return AllMapData[level / LevelPerMap][level % LevelPerMap]; }
  void Save() const;
};
