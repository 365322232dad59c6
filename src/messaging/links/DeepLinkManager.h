// The link router: it feeds every link from outside the app through the link chain, one at a time, and makes the
// commands that start other installed apps.
#pragma once

#include <optional>

#include "engine/tasks/AsyncLock.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/ScopedToken.h"
#include "messaging/chains/EventArgs.h"
#include "messaging/links/AppLaunchCommand.h"

/// Made at the end of the dashboard's setup, or by the first deferred link; from then on it takes the link that
/// started the app, once, and every link that the system hands over. Main thread only.
class DeepLinkManager : public Singleton<DeepLinkManager> {
 public:
  /// Held while a link is in the chain, also while one of its handlers waits for the player.
  static inline AsyncLock HandleQueueSemaphore;

  static const ULogPrefixer& Log();

  /// True when a handler of the link chain took the link. Every other outcome answers false, with its reason in the
  /// log: the same link arriving again while it waits or is handled, a link that is no URI, a failed handler, and
  /// the router going meanwhile. Only a call outside play mode fails.
  Task<bool> ProcessExternalDeepLinkAsync(const QString& link, EventArgsPtr args = {});

  /// Nothing when that app is not installed or cannot be started.
  static std::optional<AppLaunchCommand> CreateAppLaunchCommand(const QString& bundleId);

 protected:
  void OnCreate() override;

 private:
  static Task<bool> Process(QString link, EventArgsPtr args, ScopedToken lifetime);

  void HandleIncomingExternalDeepLinkFireAndForget(const QString& link);

  /// The link that arrived last, until its processing ends; empty while idle.
  static inline QString _currentlyProcessing;
};
