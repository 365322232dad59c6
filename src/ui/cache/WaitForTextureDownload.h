// Waits in a routine for a picture of the download cache: `co_await wait;`, then `wait.Result()`.
#pragma once

#include "engine/graphics/Texture.h"
#include "framework/waits/WaitForTask.h"

class WaitForTextureDownload final : public WaitForTask<Texture> {
 public:
  /// Main thread only. Starts the download at once, with one retry of a corrupt plain file.
  WaitForTextureDownload(QString url, bool markNonReadable);
};
