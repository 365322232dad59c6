/*
 * Feeds the link that launched the app, and those the system reports later, through
 * `ProcessExternalDeepLinkAsync`. That method turns away a link equal to `_currentlyProcessing` at
 * once, while a different one goes on to `Process` and waits for `HandleQueueSemaphore`. `Process`
 * then parses the link, offers it to the chain and turns failures into false. The mark and the
 * semaphore are static, so they belong to the class and not to one router.
 */
#include "messaging/links/DeepLinkManager.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "messaging/chains/DeepLinkEventProcessorConfig.h"
#include "platform/AppLinks.h"

namespace {

Task<bool> Answer(bool value) {
  co_return value;
}

}  // namespace

const ULogPrefixer& DeepLinkManager::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<DeepLinkManager>();
  return log;
}

void DeepLinkManager::OnCreate() {
  Singleton::OnCreate();
  // Leaving here skips both the launch link and the subscription.
  if (!WasInitialized()) return;
  AppLinks& links = AppLinks::Get();
  if (const QString launchLink = links.LaunchLink(); !launchLink.isEmpty()) {
    Log().LogVerbose("app was started with: " + DeepLinkInfo::ForLog(launchLink));
    HandleIncomingExternalDeepLinkFireAndForget(launchLink);
  }
  links.LinkActivated.Subscribe(this, &DeepLinkManager::HandleIncomingExternalDeepLinkFireAndForget);
}

void DeepLinkManager::HandleIncomingExternalDeepLinkFireAndForget(const QString& link) {
  // Its answer is in the log already; a router that exists is in play mode, the one way for the task to fail.
  ProcessExternalDeepLinkAsync(link);
}

Task<bool> DeepLinkManager::ProcessExternalDeepLinkAsync(const QString& link, EventArgsPtr args) {
  if (!Application::IsPlaying()) {
    return Tasks::Failed<bool>(std::make_exception_ptr(InvalidOperationError("only valid during play mode")));
  }
  // This form is for the logs; the comparison and the processing need the link as it came.
  const QString shown = DeepLinkInfo::ForLog(link);
  // A handler that hands its own link back, or a link that the system repeats, would otherwise queue without end.
  if (link == _currentlyProcessing) {
    ULog::LogError("loop detected - already processing '" + shown + "'");
    return Answer(false);
  }
  // `Process` is static and takes its arguments by value, so a suspended run does not reach into
  // the router; this token tells it when the router is destroyed or the app exits.
  ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  ULog::LogLong("processing deep link: '" + shown + "'");
  _currentlyProcessing = link;
  return Process(link, args ? std::move(args) : EventArgs::Empty(), std::move(lifetime));
}

Task<bool> DeepLinkManager::Process(QString link, EventArgsPtr args, ScopedToken lifetime) {
  const CancellationToken token = lifetime.Token();
  const QString shown = DeepLinkInfo::ForLog(link);
  // Runs after the slot is given back, however the processing ends, its coroutine's end included.
  const Registration clearMark([] { _currentlyProcessing.clear(); });
  try {
    const auto held = co_await HandleQueueSemaphore.Acquire(token);
    DeepLinkEventProcessorConfig* chain = DeepLinkEventProcessorConfig::Retrieve();
    // Checked ahead of the null chain, so that a router which went during the wait is logged as a
    // cancellation and not answered silently with false.
    token.ThrowIfCancelled();
    if (!chain) co_return false;
    // Throws for text that is no absolute URI; the catch-all below logs that, and the answer is
    // false.
    const DeepLinkInfo parsed = DeepLinkInfo::Create(link);
    const bool handled = co_await Tasks::UnlessCancelled(chain->Handle(parsed, args, false), token);
    if (handled) {
      Log().LogVerbose("received and handled deep link '" + shown + "'");
      co_return true;
    }
    Log().LogLong("received deep link '" + shown + "' but it was not handled");
    co_return false;
  } catch (const CancelledError&) {
    Console::Warning("deep link processing was cancelled");
  } catch (...) {
    Log().Log(std::current_exception(), "ProcessExternalDeepLinkAsync", false, true);
  }
  co_return false;
}

std::optional<AppLaunchCommand> DeepLinkManager::CreateAppLaunchCommand(const QString& bundleId) {
  return AppLaunchCommand::Create(bundleId);
}
