/*
 * Runs catalogue start, size query and download as one background coroutine that nobody awaits.
 * Each step settles its task instead of letting it throw and logs its own failure. A failed start
 * ends the chain, but a failed size query still leads to a download attempt.
 */
#include "framework/assets/AssetBootstrapper.h"

#include "engine/core/Console.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "platform/AssetCatalogue.h"

namespace {

constexpr auto kBootLabel = "boot";

void ReportFailure(const QString& message, const std::exception_ptr& error) {
  ULog::LogErrorThreadSafeQueued(message);
  ULog::LogErrorThreadSafeQueued("details: " + MessageOf(error));
}

void LogInStaging(const QString& message) {
  if (EnvironmentHelper::IsStaging()) ULog::LogLongThreadSafeQueued(message);
}

Task<bool> StartCatalogue() {
  Console::Log("Initializing assets");
  const auto startUp =
      co_await TaskExtensions::MeasureTime(AssetCatalogue::Get().Initialize(), "AssetBootstrapper.Initialize")
          .Settled();
  if (startUp.Succeeded()) {
    ULog::LogLongThreadSafeQueued("assets initialized");
  } else {
    ReportFailure("failed to initialize assets", startUp.Failure());
  }
  co_return startUp.Succeeded();
}

/// True also when the catalogue cannot tell.
Task<bool> NeedsDownload() {
  const auto query = co_await AssetCatalogue::Get().GetDownloadSize(kBootLabel).Settled();
  if (!query.Succeeded()) {
    ReportFailure("failed to get download size for boot", query.Failure());
    co_return true;
  }
  // A size of 0 means that everything is cached and gives false; 2048 logs "must download 2048
  // bytes for boot" and gives true.
  const qint64 size = query.Result();
  LogInStaging(Format("download size for {0}: {1} bytes", kBootLabel, size));
  ULog::LogLongThreadSafeQueued(size == 0 ? "boot assets cached, skipping download"
                                          : Format("must download {0} bytes for {1}", size, kBootLabel));
  co_return size != 0;
}

Task<> Download() {
  const auto download = co_await AssetCatalogue::Get().DownloadDependencies(kBootLabel).Settled();
  if (download.Succeeded()) {
    LogInStaging("downloaded boot assets");
  } else {
    ReportFailure("failed to download boot assets", download.Failure());
  }
}

Task<> Initialize() {
  // Puts the work off to a later frame, so that none of it runs inside the caller's call.
  co_await Wait::NextFrame();
  try {
    // The order matters: the size is asked for only once the catalogue has started.
    if (co_await StartCatalogue() && co_await NeedsDownload()) co_await Download();
  } catch (const std::exception& error) {
    // No caller awaits this task, so an exception that gets past the settled steps has to be
    // logged here.
    ULog::LogErrorThreadSafeQueued(Format("failed to initialize assets: {0}", error.what()));
  }
}

}  // namespace

void AssetBootstrapper::InitializeFireAndForget() {
  static bool isInitialized = false;
  // The flag is set before the work starts and is not cleared, so a later call only logs this
  // error, even after a failed run.
  if (std::exchange(isInitialized, true)) return Console::Error("already initialized or initializing assets");
  Initialize();
}
