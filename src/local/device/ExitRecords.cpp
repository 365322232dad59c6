/*
 * Keeps the history and the marker of the running process as two files in one folder. At start it
 * reads the history, settles a leftover marker, writes its own and only then starts the watch.
 * Each new record is saved at once, and a failed write is reported while the run goes on.
 */
#include "local/device/ExitRecords.h"

#include <QCoreApplication>
#include <QFile>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "local/device/DeviceFiles.h"

namespace {

constexpr auto kEndedFromOutside = "the process was ended from outside";

// The destructor writes through this too, where an escaping exception would end the process.
void WriteOrReport(const QString& path, const Json& content) {
  try {
    DeviceFiles::Write(path, content);
  } catch (const Error& error) {
    Console::Error(error.Message());
  }
}

AndroidSide::ExitRecord FromJson(const Json& entry) {
  AndroidSide::ExitRecord record{.reason = entry.value("reason", 0), .pid = entry.value("pid", 0)};
  // A description that is missing or no text stays unset, and ToJson then leaves it out.
  if (const auto description = entry.find("description"); description != entry.end() && description->is_string()) {
    record.description = description->get<QString>();
  }
  return record;
}

Json ToJson(const AndroidSide::ExitRecord& record) {
  Json entry = {{"reason", record.reason}, {"pid", record.pid}};
  if (record.description) entry["description"] = *record.description;
  return entry;
}

int ThisProcess() {
  return static_cast<int>(QCoreApplication::applicationPid());
}

/// How the run that left the marker ended: as a fault of its own wrote there, or else from outside.
AndroidSide::ExitRecord EndOf(const Json& marker) {
  const int pid = marker.value("pid", 0);
  if (const auto ended = marker.find("ended"); ended != marker.end() && ended->is_object()) {
    AndroidSide::ExitRecord record = FromJson(*ended);
    // The "ended" object holds no pid, so FromJson gave 0 here.
    record.pid = pid;
    return record;
  }
  return {.reason = ExitRecords::kReasonSignaled, .pid = pid, .description = kEndedFromOutside};
}

// Makes the shape that EndOf reads back: pid 42 and reason 5 give "pid" 42 beside an "ended"
// object with "reason" 5.
QByteArray EndedMarker(int pid, int reason, const QString& description) {
  const Json marker = {{"pid", pid}, {"ended", {{"reason", reason}, {"description", description}}}};
  return QByteArray::fromStdString(marker.dump(2));
}

}  // namespace

ExitRecords::ExitRecords(const QString& folder)
    : _markerPath(folder + "/running.json"), _historyPath(folder + "/exit-records.json") {
  if (const Json history = DeviceFiles::Read(_historyPath); history.is_array()) {
    for (const Json& entry : history) {
      if (entry.is_object()) _records.push_back(FromJson(entry));
    }
  }
  // Must come before the next write, which replaces the old marker.
  if (const Json marker = DeviceFiles::Read(_markerPath); marker.is_object()) Add(EndOf(marker));
  WriteOrReport(_markerPath, {{"pid", ThisProcess()}});
  _watch.emplace(
      _markerPath, FatalEndWatch::Reasons{.fatalSignal = kReasonCrashNative, .uncaughtError = kReasonCrash},
      [pid = ThisProcess()](int reason, const QString& description) { return EndedMarker(pid, reason, description); });
}

// NOLINTNEXTLINE(bugprone-exception-escape): a failed write is reported; only running out of memory escapes.
ExitRecords::~ExitRecords() {
  // Stopped first, since a fault that it caught after the removal below would write the marker
  // anew.
  _watch.reset();
  Add({.reason = kReasonExitSelf, .pid = ThisProcess()});
  QFile::remove(_markerPath);
}

void ExitRecords::Add(AndroidSide::ExitRecord record) {
  _records.insert(_records.begin(), std::move(record));
  // The newest record is in front, so a seventeenth pushes out the oldest.
  if (std::ssize(_records) > kMostKept) _records.resize(kMostKept);
  Save();
}

void ExitRecords::Save() const {
  Json history = Json::array();
  for (const auto& record : _records) history.push_back(ToJson(record));
  WriteOrReport(_historyPath, history);
}
