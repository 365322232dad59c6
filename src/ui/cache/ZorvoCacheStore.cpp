// The store: its folder, the one initialisation, the count of used bytes, the limit and the trims.
#include <QDir>
#include <QDirIterator>

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/tasks/Worker.h"
#include "engine/time/Time.h"
#include "framework/threading/ThreadDetect.h"
#include "ui/cache/ZorvoCache.h"
#include "ui/cache/ZorvoCacheState.h"

namespace {

constexpr auto kCacheDir = "__cache";
constexpr auto kTempSuffix = ".temp";
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerDay = 24 * 60 * 60;

// Case is ignored here as in `ValidateUrl`, so a name ending in ".TEMP" is neither cached nor
// counted.
bool IsTemporary(const QString& name) {
  return name.endsWith(kTempSuffix, Qt::CaseInsensitive);
}

// Trims pass over read-only files, so the initial count of used bytes leaves them out as well.
bool IsReadOnly(const QFileInfo& file) {
  // Permissions rather than `isWritable`, which says yes to root whatever they are.
  return !file.permissions().testFlag(QFileDevice::WriteOwner);
}

/// Files under the root in every sub-folder, temporary ones excluded, in the order the file system lists them.
QFileInfoList CachedFiles(const QString& root) {
  QFileInfoList files;
  for (QDirIterator entries(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
    const QFileInfo file = entries.nextFileInfo();
    if (!file.fileName().isEmpty() && !IsTemporary(file.fileName())) files << file;
  }
  return files;
}

/// Least recently used first; files used at the same time keep their listing order.
QFileInfoList ByLastUse(const QFileInfoList& files) {
  // Each access time is read once, before sorting, and paired with its place in the list. The
  // place breaks ties: times of 10:00, 09:00 and 10:00 give the order 1, 0, 2.
  std::vector<std::pair<QDateTime, qsizetype>> order;
  order.reserve(static_cast<size_t>(files.size()));
  for (qsizetype i = 0; i < files.size(); ++i) order.emplace_back(files[i].lastRead().toUTC(), i);
  std::ranges::sort(order);
  QFileInfoList sorted;
  for (const auto& [time, i] : order) sorted << files[i];
  return sorted;
}

// 86400 seconds give "1.00 days", and 5400 give "90.00 minutes".
QString AgeText(double seconds) {
  const double days = seconds / kSecondsPerDay;
  return days >= 1 ? Format("{0:.2f} days", days) : Format("{0:.2f} minutes", seconds / kSecondsPerMinute);
}

}  // namespace

ZorvoCache::State& ZorvoCache::TheState() {
  static State state;
  return state;
}

const DebugLogPrefixer& ZorvoCache::Log() {
  static const DebugLogPrefixer log = DebugLogPrefixer::Get("ZorvoCache");
  return log;
}

qint64 ZorvoCache::UsedBytes() {
  return TheState().usedBytes;
}

qint64 ZorvoCache::MaximumSizeBytes() {
  return TheState().maximumSizeBytes;
}

qint64 ZorvoCache::FreeBytes() {
  // A result of 0 means full, which is what starts and drives a trim: with a limit of 100, both
  // 100 and 130 used bytes give 0.
  const qint64 limit = TheState().maximumSizeBytes;
  if (limit <= 0) return std::numeric_limits<qint64>::max();
  return std::max<qint64>(0, limit - TheState().usedBytes);
}

bool ZorvoCache::IsReady() {
  return TheState().isReady;
}

void ZorvoCache::AddUsedBytes(qint64 bytes) {
  TheState().usedBytes += bytes;
}

void ZorvoCache::LowerUsedBytes(qint64 bytes) {
  // Stops at 0, because the count is kept by adding and subtracting and a file's size may have
  // changed since it was counted: 50 less 80 gives 0.
  TheState().usedBytes = std::max<qint64>(0, TheState().usedBytes - bytes);
}

// Sets the access time alone, from the same clock by which `Trim` works out ages. A file that
// cannot be opened keeps its old time without an error.
void ZorvoCache::MarkUsed(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) file.setFileTime(Time::UtcNow(), QFileDevice::FileAccessTime);
}

void ZorvoCache::SetMaximumSizeBytes(qint64 sizeBytes) {
  // Values below -1 become -1, so going from -1 to -5 is no change and starts nothing.
  sizeBytes = std::max<qint64>(sizeBytes, -1);
  if (sizeBytes == TheState().maximumSizeBytes) return;
  TheState().maximumSizeBytes = sizeBytes;
  Log().LogVerbose(Format("maximum cache size set to {0} bytes", sizeBytes));
  TrimFireAndForget();
}

void ZorvoCache::TrimFireAndForget() {
  ThreadDetect::ThrowIfNotMainThread();
  // This waits for the initialisation and starts it if nobody has, so setting a limit may be what
  // first brings the cache up.
  Trim(false).OnFinished(Owner::App(), [](const Task<>& trim) {
    if (trim.Failure()) Log().Log(trim.Failure(), "TrimFireAndForget");
  });
}

Task<> ZorvoCache::InitializeIfNeededAsync() {
  ThreadDetect::ThrowIfNotMainThread();
  // A failed attempt is not made again: later callers get its failure rather than a wait that never ends.
  std::optional<Task<>>& initialization = TheState().initialization;
  // The task is stored as soon as `Initialize` first waits or ends, so callers that arrive
  // meanwhile get the same one.
  if (!initialization) initialization = Initialize();
  return *initialization;
}

// The order matters: the bytes are counted before the trim, which goes by that count, and empty
// folders are removed after it, since erasing files may leave some behind. A failure in the trim
// or the folder clean-up is logged and the cache still becomes ready.
Task<> ZorvoCache::Initialize() {
  if (!Application::IsPlaying()) throw CancelledError("Application is not playing");
  TheState().isReady = false;
  EnsureCacheDirExists();
  TheState().usedBytes = co_await ComputeCacheSizeAsync();
  try {
    co_await Trim(true);
    if (TheState().maximumSizeBytes <= 0) {
      Log().Log(Format("initialized, {0} bytes used, no maximum size set", UsedBytes()));
    } else {
      // Reached only with a limit above 0, so the division is defined; 512 bytes of 2048 give
      // 25.00.
      const float percent = static_cast<float>(UsedBytes()) / static_cast<float>(MaximumSizeBytes()) * 100.0F;
      Log().Log(Format("initialized, {0:.2f}% used, {1} bytes free", percent, FreeBytes()));
    }
    DeleteUnusedCacheDirectories();
  } catch (const CancelledError&) {
    Log().LogWarning("CacheInitialize: Trim was canceled");
  } catch (...) {
    Log().Log(std::current_exception(), "CacheInitialize");
  }
  TheState().isReady = true;
}

// A failed count is logged and taken as 0, so it does not keep the cache from starting.
Task<qint64> ZorvoCache::ComputeCacheSizeAsync() {
  try {
    co_return co_await Worker::Run([root = GetCacheDirPath()] {
      qint64 sum = 0;
      for (const QFileInfo& file : CachedFiles(root)) {
        if (file.exists() && !IsReadOnly(file)) sum += file.size();
      }
      return sum;
    });
  } catch (...) {
    Log().Log(std::current_exception(), "CacheInitialize/UsedBytes");
  }
  co_return 0;
}

Task<> ZorvoCache::Trim(bool initializing) {
  ThreadDetect::ThrowIfNotMainThread();
  // The initialisation awaits its own trim, so waiting for it here as well would leave each
  // waiting for the other.
  if (!initializing) co_await InitializeIfNeededAsync();
  EnsureCacheDirExists();
  // Done before the limit is looked at, so leftovers go even without one. It is confined to the
  // initialisation because downloads start only after that, and no transfer can be writing to
  // these files yet.
  if (initializing) DeleteTempFiles();
  if (TheState().maximumSizeBytes <= 0) {
    Log().LogVerbose("no maximum size set, not trimming cache");
    co_return;
  }
  if (!Application::IsPlaying()) co_return;
  // Nothing below waits, so trims never interleave.
  try {
    const QFileInfoList candidates = ByLastUse(CachedFiles(GetCacheDirPath()));
    if (FreeBytes() > 0) co_return;
    Log().LogVerbose(Format("{0} exceeds {1} byte maximum, trimming", UsedBytes(), MaximumSizeBytes()));
    const QDir root(GetCacheDirPath());
    for (const QFileInfo& file : candidates) {
      // Stops at the first free byte: with a limit of 100 and 130 used, erasing files of 20 and 15
      // brings the count to 110 and then 95, and the rest stay. Reaching exactly 100 would not be
      // enough.
      if (FreeBytes() > 0) break;
      if (IsReadOnly(file)) {
        Log().LogError("found read-only file in cache: " + file.fileName());
        continue;
      }
      LowerUsedBytes(file.size());
      const double age = static_cast<double>(file.lastRead().toUTC().msecsTo(Time::UtcNow())) / 1000;
      Log().LogVerbose("erasing '" + file.fileName() + "', last used " + AgeText(age) + " ago");
      // `relativeFilePath` joins parts with "/", as the keys made by `GetRelativeCachePath` do.
      // Without this, a file later found at the same path would pass without being hashed.
      TheState().verifiedHashes.remove(root.relativeFilePath(file.absoluteFilePath()));
      QFile::remove(file.absoluteFilePath());
    }
  } catch (...) {
    Log().Log(std::current_exception(), "CacheTrim");
  }
}

void ZorvoCache::DeleteTempFiles() {
  for (QDirIterator entries(GetCacheDirPath(), {QString("*") + kTempSuffix}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
       entries.hasNext();) {
    const QFileInfo file = entries.nextFileInfo();
    if (IsReadOnly(file)) continue;
    // An object rather than the static `remove`, because the reason for a failure is read from it.
    // One file that cannot be deleted does not end the sweep.
    if (QFile doomed(file.absoluteFilePath()); !doomed.remove()) {
      Log().Log(std::make_exception_ptr(Error(doomed.errorString())), "InitialTrim/temp");
      Log().LogError("could not delete " + file.fileName());
    }
  }
}

// Going into each sub-folder before testing it lets a chain collapse in one pass: with "a/b/c" and
// no files, c, b and a go in turn and the result is 3. A file in c keeps all three.
int ZorvoCache::DeleteEmptySubdirectories(const QString& directoryPath) {
  if (directoryPath.isEmpty()) throw ArgumentError("directory path cannot be null or empty (directoryPath)");
  const QDir directory(directoryPath);
  if (!directory.exists()) return 0;
  int deleted = 0;
  for (const QFileInfo& sub : directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    // A link is not followed, so the walk stays within the tree.
    if (sub.isSymLink()) continue;
    deleted += DeleteEmptySubdirectories(sub.absoluteFilePath());
    // Hidden and system entries count as content here, so a folder that merely looks empty is
    // kept.
    if (QDir(sub.absoluteFilePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
        directory.rmdir(sub.fileName())) {
      ++deleted;
    }
  }
  return deleted;
}

void ZorvoCache::DeleteUnusedCacheDirectories() {
  try {
    Log().LogVerbose(Format("deleted {0} unused directories in cache", DeleteEmptySubdirectories(GetCacheDirPath())));
  } catch (...) {
    Log().Log(std::current_exception(), "DeleteUnusedCacheDirectories");
  }
}

// Runs at each trim too, so a folder removed while the app runs is made again. Failure is only
// logged; the second look at the disk decides which message is written.
void ZorvoCache::EnsureCacheDirExists() {
  try {
    const QString root = GetCacheDirPath();
    if (QDir(root).exists()) return;
    Log().Log("ZorvoCache: cache directory does not exist, creating");
    QDir().mkpath(root);
    if (QDir(root).exists()) {
      Log().Log("ZorvoCache: cache directory created");
    } else {
      Log().LogError("ZorvoCache: cache directory was NOT created");
    }
  } catch (...) {
    Log().Log(std::current_exception(), "CacheInitialize/ClearPersistentDir");
  }
}

QString ZorvoCache::GetCacheDirPath() {
  return QDir(Application::DataPath()).filePath(kCacheDir);
}

QString ZorvoCache::GetFullFilenameCachePath(const QString& filename) {
  // The name is expected to be relative: `QDir::filePath` gives an absolute one back unchanged.
  if (filename.isEmpty()) throw ArgumentError("filename is null or empty (filename)");
  return QDir(GetCacheDirPath()).filePath(filename);
}
