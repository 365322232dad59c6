/*
 * Reads memory use from Linux's proc files and trims the malloc heap.
 */
#include "ProcessMemory.h"

#include <malloc.h>

#include <QFile>

std::optional<double> ProcessMemory::ProportionalSetMebibytes() {
  QFile rollup("/proc/self/smaps_rollup");
  if (!rollup.open(QIODevice::ReadOnly)) return std::nullopt;
  for (const QByteArray& line : rollup.readAll().split('\n')) {
    // The value is in kB after padding blanks: "Pss:   204800 kB" gives 200.
    if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').first().toDouble() / 1024;
  }
  return std::nullopt;
}

void ProcessMemory::ReturnFreePages() {
  malloc_trim(0);
}
