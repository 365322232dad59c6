#include "ProcessorTime.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include <map>
#include <vector>

namespace {

struct ProcessTimes {
  qint64 parent = 0;
  qint64 ticks = 0;
};

/// The parent and the user and system ticks of one process, or none when it has gone meanwhile.
std::optional<ProcessTimes> ReadStat(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray stat = file.readAll();
  // The name stands in parentheses and may hold blanks of its own.
  const qsizetype nameEnd = stat.lastIndexOf(')');
  if (nameEnd < 0) return std::nullopt;
  const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
  // From the state on: the parent is the second field, the user and system ticks the 12th and 13th.
  constexpr int kParent = 1;
  constexpr int kUserTicks = 11;
  constexpr int kSystemTicks = 12;
  if (fields.size() <= kSystemTicks) return std::nullopt;
  return ProcessTimes{.parent = fields[kParent].toLongLong(),
                      .ticks = fields[kUserTicks].toLongLong() + fields[kSystemTicks].toLongLong()};
}

}  // namespace

double ProcessorTime::OfProcessTree() {
  std::map<qint64, ProcessTimes> processes;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isProcess = false;
    const qint64 id = entry.toLongLong(&isProcess);
    if (!isProcess) continue;
    if (const auto times = ReadStat("/proc/" + entry + "/stat")) processes[id] = *times;
  }
  qint64 ticks = 0;
  std::vector<qint64> tree{getpid()};
  while (!tree.empty()) {
    const qint64 id = tree.back();
    tree.pop_back();
    if (const auto found = processes.find(id); found != processes.end()) ticks += found->second.ticks;
    for (const auto& [child, times] : processes) {
      if (times.parent == id) tree.push_back(child);
    }
  }
  return double(ticks) / double(sysconf(_SC_CLK_TCK));
}
