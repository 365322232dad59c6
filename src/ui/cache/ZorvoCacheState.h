// What the cache keeps while the app runs; nothing of it is stored.
#pragma once

#include <QHash>
#include <QSet>

#include "ui/cache/ZorvoCache.h"

struct ZorvoCache::State {
  qint64 usedBytes = 0;
  qint64 maximumSizeBytes = -1;
  bool isReady = false;
  std::optional<Task<>> initialization;
  /// Paths relative to the root of SHA-256-named files already verified in this run.
  QSet<QString> verifiedHashes;

  struct Download {
    quint64 id;
    Task<QFileInfo> task;
  };
  /// By path relative to the root, so that addresses of one file share one transfer and one temporary file.
  QHash<QString, Download> downloadsInProgress;
  quint64 nextDownloadId = 1;
};
