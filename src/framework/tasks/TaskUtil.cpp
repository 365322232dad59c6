/*
 * Holds the parts of the retry and time-out templates that do not depend on the result type, plus
 * a frame wait and a scene-load token. The retry loop takes its pauses from `BackoffSeconds` and
 * ends in `GiveUp` when no attempt is left. The frame wait and the scene token work on their own.
 */
#include "framework/tasks/TaskUtil.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"

namespace TaskUtil {

double detail::BackoffSeconds(const RetryOptions& options, int attempt) {
  const double base = options.backoffBaseSeconds > 0 ? options.backoffBaseSeconds : 0;
  // With a base of 0.5, attempt 3 is followed by 4 seconds when exponential (0.5 * 8) and by 2
  // when linear (0.5 * 4).
  return options.backoffType == BackoffType::Exponential ? std::ldexp(base, attempt) : base * (attempt + 1);
}

void detail::LogRetry(const QString& name, int attempt, int attemptCount) {
  Console::Log(Format("retrying {0}: {1} of {2}", name, attempt + 1, attemptCount));
}

void detail::GiveUp(std::vector<std::exception_ptr> errors, const RetryOptions& options) {
  const AggregateError all(std::move(errors));
  if (options.onRetriesExhausted) options.onRetriesExhausted(all);
  throw all;
}

void detail::ThrowTimeout(double timeoutSeconds) {
  // Twelve digits hide the error of the multiplication.
  throw TimeoutError(Format("The operation has timed out after {0:.12g} ms.", timeoutSeconds * 1000));
}

Task<> WaitForFramesTask(int frames, CancellationToken cancelToken) {
  for (int frame = 0; frame < frames && Application::IsPlaying() && !cancelToken.IsCancelled(); ++frame) {
    co_await Wait::NextFrame();
  }
  // The loop also ends quietly when the app stops playing; only a cancelled token makes this an
  // error.
  cancelToken.ThrowIfCancelled();
}

ScopedToken CreateSceneLoadedCancellationToken(const QString& sceneName) {
  const auto loaded = std::make_shared<CancellationSource>();
  const auto listening = std::make_shared<CancellationSource>();
  Scenes::Loaded.Subscribe(listening->Token(), [=](const QString& name) {
    if (name != sceneName) return;
    // Ends the subscription first, so that only the first matching load counts.
    listening->Cancel();
    Console::Warning("scene '" + name + "' loaded, cancelling token");
    loaded->Cancel();
  });
  return ScopedToken(CancellationSource::Linked({loaded->Token()}), Registration([=] { listening->Cancel(); }));
}

}  // namespace TaskUtil
