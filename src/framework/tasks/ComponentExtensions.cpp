/*
 * Links the app's exit and a component's destruction into one cancellation source, which is then
 * wrapped in a guard, limited in time or handed out as it is.
 */
#include "framework/tasks/ComponentExtensions.h"

#include "engine/Application.h"

namespace ComponentExtensions {
namespace {

CancellationSource LinkToLifeOf(const Component* component) {
  // Liveness is tested before the component is touched; the empty token adds no cause of its own.
  const auto destroyed = IsLive(component) ? component->DestroyToken() : CancellationToken();
  return CancellationSource::Linked({Application::ExitToken(), destroyed});
}

}  // namespace

ScopedToken DestroyedOrExitedCancellationToken(const Component* component) {
  return ScopedToken(LinkToLifeOf(component));
}

ScopedToken DestroyedExitedTimeOutCancellationToken(const Component* component, double timeoutSeconds) {
  auto source = LinkToLifeOf(component);
  if (timeoutSeconds > 0) source.CancelAfter(timeoutSeconds);
  return ScopedToken(std::move(source));
}

CancellationSource DestroyedOrExitedCancellationTokenSource(const Component* component) {
  if (!IsLive(component)) throw InvalidOperationError("mb is null");
  return LinkToLifeOf(component);
}

}  // namespace ComponentExtensions
