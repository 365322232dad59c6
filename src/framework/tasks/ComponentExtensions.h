// Cancellation that follows a component's life, so that no work goes on for an owner that is gone.
#pragma once

#include "engine/scene/Component.h"
#include "framework/tasks/ScopedToken.h"

namespace ComponentExtensions {

/// For a missing or destroyed component, these two follow only the app's exit.
ScopedToken DestroyedOrExitedCancellationToken(const Component* component);
/// In real time. Zero seconds or less set no time-out.
ScopedToken DestroyedExitedTimeOutCancellationToken(const Component* component, double timeoutSeconds);

/// A source that the caller may also cancel. Throws for a missing or destroyed component.
[[nodiscard]] CancellationSource DestroyedOrExitedCancellationTokenSource(const Component* component);

}  // namespace ComponentExtensions
