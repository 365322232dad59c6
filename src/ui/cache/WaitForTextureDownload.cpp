/*
 * Turns the task of a cached texture download into a wait object.
 */
#include "ui/cache/WaitForTextureDownload.h"

#include "ui/cache/ZorvoCache.h"

WaitForTextureDownload::WaitForTextureDownload(QString url, bool markNonReadable)
    : WaitForTask<Texture>(ZorvoCache::DownloadTextureAsync(std::move(url), markNonReadable, true)) {}
