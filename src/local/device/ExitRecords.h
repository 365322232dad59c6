// The system's history of how the app's earlier processes ended. Each run leaves a marker while it lives, into which
// a fault of its own writes how it ended; a marker found at start names a process that ended without quitting.
#pragma once

#include <QString>

#include <optional>

#include "local/device/FatalEndWatch.h"
#include "platform/AndroidSide.h"

class ExitRecords {
 public:
  /// The system's reasons, as real records carry them, as do their process ids.
  static constexpr int kReasonExitSelf = 1;
  static constexpr int kReasonSignaled = 2;
  static constexpr int kReasonCrash = 4;
  static constexpr int kReasonCrashNative = 5;
  static constexpr int kMostKept = 16;

  /// Turns a marker that an earlier run left into the record of how it ended, and marks this run: a fatal signal
  /// ends it as a native crash, an uncaught error as a crash, and anything else that leaves the marker, such as a kill
  /// from outside, as ended by a signal, which is no crash of the app.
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
  std::optional<FatalEndWatch> _watch;
};
