// The persistent cache of downloaded files: each is fetched once, verified when it is named by its SHA-256, shared by
// all who ask while it downloads, kept across runs, and trimmed by last use to a size limit set remotely.
#pragma once

#include <QFileInfo>
#include <QUrl>

#include <optional>

#include "engine/core/Errors.h"
#include "engine/graphics/Texture.h"
#include "engine/tasks/Task.h"
#include "framework/logging/DebugLogPrefixer.h"
#include "ui/cache/Sha256Hash.h"

/// Static, main thread only. A file lives at its address's path under the cache folder, whatever the host and query;
/// only http and https addresses whose path stays inside the folder are taken.
class ZorvoCache {
 public:
  /// A cached file that is no picture.
  class CorruptTextureException : public Error {
   public:
    CorruptTextureException(QFileInfo info, QString url);

    const QString& URL() const { return _url; }
    const QFileInfo& Info() const { return _info; }
    /// The file is named by its SHA-256, so its content is the server's and a second download would not mend it.
    bool HasHash() const;

   private:
    QFileInfo _info;
    QString _url;
  };

  /// The cached file of the address, downloaded first when it is missing.
  static Task<QFileInfo> DownloadAsync(QString url);
  /// The cached file decoded into a texture. A plain file that does not decode is fetched once more when
  /// `allowRetryOnCorruption`; the failure is a `CorruptTextureException`.
  static Task<Texture> DownloadTextureAsync(QString url, bool markNonReadable, bool allowRetryOnCorruption);

  /// 0 or less is no limit. A change starts a trim.
  static void SetMaximumSizeBytes(qint64 sizeBytes);
  /// Failures are logged, never raised.
  static void TrimFireAndForget();

  // The store's parts, for the downloads and their tests.

  static qint64 UsedBytes();
  /// The largest number without a limit; never below 0.
  static qint64 FreeBytes();
  static qint64 MaximumSizeBytes();
  static bool IsReady();

  /// The first caller starts the one initialisation; every caller's task ends as that one does.
  static Task<> InitializeIfNeededAsync();
  /// Deletes the least recently used files until some room is free. While `initializing` it also deletes leftover
  /// temporary files, and does not wait for the initialisation it is part of.
  static Task<> Trim(bool initializing);

  static QString GetCacheDirPath();
  static QString GetFullFilenameCachePath(const QString& filename);
  /// Throws `ArgumentError` for an address that is not http or https or whose path, decoded, would leave the folder.
  static QString GetFullFilenameCachePath(const QUrl& uri);
  /// The same path relative to the cache folder, with "/" between its parts.
  static QString GetRelativeCachePath(const QUrl& uri);
  /// Parses an absolute address and names its file; throws `FormatError` or `ArgumentError`.
  static QUrl ValidateUrl(const QString& url, QString& fileName, QString& fileNameWithoutExtension);
  /// The number of folders deleted below `directoryPath`, deepest first; that folder itself stays.
  static int DeleteEmptySubdirectories(const QString& directoryPath);

 private:
  struct State;
  static State& TheState();
  static const DebugLogPrefixer& Log();

  static Task<> Initialize();
  static Task<qint64> ComputeCacheSizeAsync();
  static void EnsureCacheDirExists();
  static void DeleteTempFiles();
  static void DeleteUnusedCacheDirectories();
  static void AddUsedBytes(qint64 bytes);
  static void LowerUsedBytes(qint64 bytes);
  /// Linux seldom keeps access times by itself, and trims go by them.
  static void MarkUsed(const QString& path);
  static Task<> TrimIfFull(qint64 newFileBytes);

  static Task<QFileInfo> Download(QString key, quint64 id, QUrl uri, std::optional<Sha256Hash> hash);
  static Task<QFileInfo> DownloadWithoutHashAsync(QUrl uri);
  static Task<QFileInfo> DownloadWithHashAsync(QUrl uri, Sha256Hash hash);
  static Task<Texture> DecodeTextureAsync(QString url, bool markNonReadable, bool allowRetryOnCorruption);
};
