// What the stand-ins were told during this run, one JSON object a line.
#pragma once

#include <QFile>

#include <mutex>

#include "engine/core/Json.h"

class Journal {
 public:
  /// Starts the file afresh.
  explicit Journal(const QString& path);

  /// From any thread. The line holds "kind", then the fields. An entry counts once its newline is written: a line is
  /// one write, but the system may cut a write that a kill interrupts, so a killed run's last line can be unfinished.
  void Record(const char* kind, const Json& fields);

 private:
  std::mutex _mutex;
  QFile _file;
};
