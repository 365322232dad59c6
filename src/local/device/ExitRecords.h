// The system's history of how the app's earlier processes ended. Each run leaves a marker while it lives; a marker
// found at start means that the process it names ended without quitting.
#pragma once

#include <QString>

#include "platform/AndroidSide.h"

class ExitRecords {
 public:
  /// Process ids are the system's, as real records carry them.
  static constexpr int kReasonExitSelf = 1;
  static constexpr int kReasonCrash = 4;
  static constexpr int kMostKept = 16;

  /// Turns a marker that an earlier run left into a crash, and marks this run.
  explicit ExitRecords(const QString& folder);
  /// A clean quit: the marker goes, and the history says the process ended itself.
  ~ExitRecords();
  Q_DISABLE_COPY_MOVE(ExitRecords)

  /// Newest first.
  std::vector<AndroidSide::ExitRecord> All() const { return _records; }

 private:
  void Add(AndroidSide::ExitRecord record);
  void Save() const;

  QString _markerPath;
  QString _historyPath;
  std::vector<AndroidSide::ExitRecord> _records;
};
