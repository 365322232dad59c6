// The downloads: one transfer for each file, shared by all who ask, and verification of SHA-256-named files.
#include <QDir>

#include <filesystem>

#include "engine/core/Text.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/tasks/Worker.h"
#include "engine/time/Time.h"
#include "framework/threading/ThreadDetect.h"
#include "ui/cache/DownloadHandlerFileHash.h"
#include "ui/cache/WebRequestExtensions.h"
#include "ui/cache/ZorvoCache.h"
#include "ui/cache/ZorvoCacheState.h"

namespace {

// The store's sweep at start looks for the same ending, so the two constants must agree. It is
// added to the whole name: "a.png" downloads into "a.png.temp".
constexpr auto kTempSuffix = ".temp";
constexpr qsizetype kHashReceiveBuffer = 1024;

/// The file's record as the file system has it now, or none when it is missing.
Task<std::optional<QFileInfo>> RecordOfAsync(QString path) {
  co_return co_await Worker::Run([path]() -> std::optional<QFileInfo> {
    QFileInfo file(path);
    return file.exists() ? std::optional(file) : std::nullopt;
  });
}

/// Puts a finished download in place, replacing what was there in one step.
void MoveIntoPlace(const QString& from, const QString& to) {
  // The temporary file lies beside its target, so this is a rename within one folder.
  // `QFile::rename` would refuse when the target exists.
  std::error_code error;
  std::filesystem::rename(from.toStdString(), to.toStdString(), error);
  if (error)
    throw Error(QString("could not move '%1' into the cache: %2").arg(from, QString::fromStdString(error.message())));
}

// Still percent-encoded, so an escaped slash does not split a name: "/a/b%2Fc.png" gives
// "b%2Fc.png", and "/a/" gives an empty string.
QString LastSegment(const QUrl& uri) {
  return uri.path(QUrl::FullyEncoded).section('/', -1);
}

/// As a file name's extension is usually read: from its last dot, without the dot.
QString ExtensionOf(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf('.');
  QString extension = dot < 0 ? QString() : fileName.mid(dot);
  while (extension.startsWith('.') || extension.startsWith('/')) extension.remove(0, 1);
  while (extension.endsWith('.') || extension.endsWith('/')) extension.chop(1);
  return extension;
}

// "a.tar.gz" gives "a.tar", while ".png" gives an empty string, which `ValidateUrl` refuses.
QString WithoutExtension(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf('.');
  return dot < 0 ? fileName : fileName.left(dot);
}

/// A segment that, decoded, would name another folder or a drive, or end a path early.
bool IsHostileSegment(const QString& escaped) {
  // Decoded for the checks alone; the path on disk keeps its escapes. "%2e%2e" is caught as "..",
  // and "a%2Fb" for its slash.
  const QString decoded = QUrl::fromPercentEncoding(escaped.toUtf8());
  return decoded == "." || decoded == ".." || decoded.contains('/') || decoded.contains('\\') ||
         decoded.contains(QChar(0)) || decoded.contains(':');
}

double SecondsSince(double start) {
  return Time::Now(TimeBase::Real) - start;
}

}  // namespace

// Empty segments are dropped, so a path of "/a//b.png" gives "a/b.png". The file's place, the key
// of a running download and the key of a verified hash all come from here, which keeps them in
// step.
QString ZorvoCache::GetRelativeCachePath(const QUrl& uri) {
  if (uri.isEmpty()) throw ArgumentNullError("uri");
  if (uri.scheme() != "http" && uri.scheme() != "https") {
    throw ArgumentError("only http and https addresses are cached: " + uri.toDisplayString());
  }
  const QStringList segments = uri.path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts);
  if (std::ranges::any_of(segments, IsHostileSegment)) {
    throw ArgumentError("the address's path leaves the cache: " + uri.toDisplayString());
  }
  const QString relative = segments.join('/');
  // Whatever the checks above missed, the path that results must lie inside the root.
  const QString root = QDir::cleanPath(GetCacheDirPath());
  // The "/" after the root keeps a sibling folder whose name merely starts like the root's from
  // passing as a path inside it. A path of nothing but "/" ends here too.
  if (relative.isEmpty() || !QDir::cleanPath(root + '/' + relative).startsWith(root + '/')) {
    throw ArgumentError("the address's path leaves the cache: " + uri.toDisplayString());
  }
  return relative;
}

QString ZorvoCache::GetFullFilenameCachePath(const QUrl& uri) {
  return QDir::toNativeSeparators(GetFullFilenameCachePath(GetRelativeCachePath(uri)));
}

QUrl ZorvoCache::ValidateUrl(const QString& url, QString& fileName, QString& fileNameWithoutExtension) {
  // As browsers read addresses: a space or a bar is taken, and escaped.
  const QUrl uri(url, QUrl::TolerantMode);
  if (!uri.isValid() || uri.isRelative() || uri.host().isEmpty()) {
    throw FormatError("Invalid URI: The format of the URI could not be determined: " + url);
  }
  // A bare host or a path that ends in "/" names a folder, whose name has no file in it.
  fileName = LastSegment(uri);
  // Both out-parameters are filled before the checks that follow, so they may hold values even
  // when this throws.
  fileNameWithoutExtension = WithoutExtension(fileName);
  if (fileNameWithoutExtension.isEmpty()) throw ArgumentError("filename without extension is null or empty");
  // The cache's own temporary files end so, and a start of the app sweeps them away.
  if (fileName.endsWith(kTempSuffix, Qt::CaseInsensitive)) {
    throw ArgumentError("a file named like the cache's temporary files is not cached: " + fileName);
  }
  // Called for its exceptions alone; the path itself is worked out again where it is needed.
  GetRelativeCachePath(uri);
  return uri;
}

Task<QFileInfo> ZorvoCache::DownloadAsync(QString url) {
  ThreadDetect::ThrowIfNotMainThread();
  if (url.isNull()) throw ArgumentNullError("url");
  co_await InitializeIfNeededAsync();
  QString fileName;
  QString fileNameWithoutExtension;
  const QUrl uri = ValidateUrl(url, fileName, fileNameWithoutExtension);
  const QString key = GetRelativeCachePath(uri);

  // Nothing waits between this lookup and the insert below, and both run on the main thread, so
  // two callers cannot both miss the entry and start a transfer for one path. The wait for the
  // initialisation has to stay before the lookup for that reason.
  auto& downloads = TheState().downloadsInProgress;
  if (const auto running = downloads.constFind(key); running != downloads.constEnd()) {
    Log().LogVerbose("already downloading '" + url + "'");
    co_return co_await running->task;
  }
  const quint64 id = TheState().nextDownloadId++;
  const Task<QFileInfo> download = Download(key, id, uri, Sha256Hash::IsHash(fileNameWithoutExtension));
  // A task that has already ended has also run its clean-up, so an entry added now would stay and
  // hand its old result to later callers.
  if (!download.IsFinished()) downloads.insert(key, {id, download});
  co_return co_await download;
}

// Wraps the transfer so that its entry goes when the coroutine ends, by success or failure; after
// a failure the next call can start afresh. The id confines the removal to this download's own
// entry.
Task<QFileInfo> ZorvoCache::Download(QString key, quint64 id, QUrl uri, std::optional<Sha256Hash> hash) {
  const auto forget = qScopeGuard([key, id] {
    auto& downloads = TheState().downloadsInProgress;
    if (const auto entry = downloads.constFind(key); entry != downloads.constEnd() && entry->id == id) {
      downloads.erase(entry);
    }
  });
  co_return co_await (hash ? DownloadWithHashAsync(uri, *hash) : DownloadWithoutHashAsync(uri));
}

Task<> ZorvoCache::TrimIfFull(qint64 newFileBytes) {
  // With a limit of 100, a new file of 30 that brings the count to 120 starts a trim. One of 100
  // does not: it leaves no free byte by itself, so a trim would have to erase it as well.
  if (FreeBytes() == 0 && newFileBytes < MaximumSizeBytes()) co_await Trim(false);
}

Task<QFileInfo> ZorvoCache::DownloadWithoutHashAsync(QUrl uri) {
  ThreadDetect::ThrowIfNotMainThread();
  if (!IsReady()) throw InvalidOperationError("not ready yet");
  const QString path = GetFullFilenameCachePath(uri);
  const QString fileName = LastSegment(uri);
  // A file found at the path is taken as it is, since its name offers no hash to check it against.
  if (const auto cached = co_await RecordOfAsync(path)) {
    Log().LogVerbose(Format("{0} found in cache, {1} bytes", fileName, cached->size()));
    MarkUsed(path);
    co_return *cached;
  }

  Log().Log(Format("downloading {0} from {1}", fileName, uri.toString()));
  const QString tempPath = path + kTempSuffix;
  const double start = Time::Now(TimeBase::Real);
  if (QFile::exists(tempPath)) {
    Log().LogWarning("deleting previous temporary file '" + tempPath + "'");
    QFile::remove(tempPath);
  }
  {
    // The request is a local that outlives the wait, as `SendWebRequestAsync` demands, and the
    // block destroys it before the file is moved. A failed request throws out of here, so nothing
    // of it reaches the final path.
    WebRequest request = WebRequest::Get(uri);
    request.SetDownloadHandler(std::make_shared<DownloadHandlerFile>(tempPath));
    co_await WebRequestExtensions::SendWebRequestAsync(&request);
  }
  MoveIntoPlace(tempPath, path);
  // The fresh access time puts the new file last in line for the trim that may follow.
  MarkUsed(path);
  const auto record = co_await RecordOfAsync(path);
  if (!record) throw Error("the downloaded file went missing: " + fileName);
  Log().Log(Format("downloaded '{0}' ({1} bytes, {2:.2f} s)", record->fileName(), record->size(), SecondsSince(start)));
  // Counted before the check for a trim, because `FreeBytes` works from this count.
  AddUsedBytes(record->size());
  co_await TrimIfFull(record->size());
  co_return *record;
}

// A cached file is hashed on its first use in a run and afterwards accepted by its entry in
// `verifiedHashes`; one that fails is deleted and fetched as if it had been missing. A download is
// moved to its final path only after the file on disk has given the expected hash.
Task<QFileInfo> ZorvoCache::DownloadWithHashAsync(QUrl uri, Sha256Hash hash) {
  if (uri.isEmpty()) throw ArgumentNullError("uri");
  ThreadDetect::ThrowIfNotMainThread();
  co_await InitializeIfNeededAsync();
  const QString fileName = LastSegment(uri);
  // Used in messages only; the file's place comes from its address.
  const QString diskName = hash.Value() + '.' + ExtensionOf(fileName);
  const QString key = GetRelativeCachePath(uri);
  const QString path = GetFullFilenameCachePath(uri);

  if (const auto cached = co_await RecordOfAsync(path)) {
    bool verified = TheState().verifiedHashes.contains(key);
    if (!verified) {
      const Sha256Hash onDisk = co_await Worker::Run([path] { return Sha256Hash::CreateFromFile(path); });
      verified = onDisk == hash;
      if (verified) TheState().verifiedHashes.insert(key);
    }
    if (verified) {
      Log().LogVerbose("found " + fileName + " in cache");
      MarkUsed(path);
      co_return *cached;
    }
    Log().LogWarning("file '" + fileName + "' failed hash verification!");
    LowerUsedBytes(cached->size());
    QFile::remove(path);
  }

  const QString tempPath = path + kTempSuffix;
  Log().Log("DL: " + fileName);
  if (QFile::exists(tempPath)) {
    Log().LogWarning("found temp file for " + diskName + "; deleting it");
    QFile::remove(tempPath);
  }
  const double start = Time::Now(TimeBase::Real);
  {
    WebRequest request = WebRequest::Get(uri);
    const auto handler = co_await DownloadHandlerFileHash::CreateAsync(tempPath, kHashReceiveBuffer);
    request.SetDownloadHandler(handler);
    co_await WebRequestExtensions::SendWebRequestAsync(&request);
    // A mismatch in the stream is only logged. The decision falls below, on the hash of what the
    // disk holds.
    if (handler->Hash() != hash) {
      Log().LogWarning("'" + fileName + "' streamed hash " + handler->Hash().Value() + " does not match expected " +
                       hash.Value());
    }
  }
  const Sha256Hash onDisk = co_await Worker::Run([tempPath] { return Sha256Hash::CreateFromFile(tempPath); });
  if (onDisk != hash) {
    QFile::remove(tempPath);
    throw Error("'" + fileName + "' download failed: on-disk hash of " + onDisk.Value() +
                " does not match expected hash of " + hash.Value());
  }
  MoveIntoPlace(tempPath, path);
  MarkUsed(path);
  const auto record = co_await RecordOfAsync(path);
  if (!record) throw Error("the downloaded file went missing: " + fileName);
  Log().Log(Format("downloaded {0} {1} bytes {2:.2f}s", fileName, record->size(), SecondsSince(start)));
  TheState().verifiedHashes.insert(key);
  AddUsedBytes(record->size());
  co_await TrimIfFull(record->size());
  // The trim just awaited may have erased this file too. The caller then gets a failure rather
  // than the record of a file that is gone.
  if (!QFileInfo::exists(path)) {
    throw Error("oops, deleted a file that was just downloaded. Cache bug, maybe cache is too small: " + diskName);
  }
  co_return *record;
}
