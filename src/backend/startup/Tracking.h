// Keeps analytics and crash collection off until the terms are agreed, then obtains this installation's push token
// and analytics instance id.
#pragma once

#include <optional>

#include "engine/tasks/Task.h"

/// Main thread only.
namespace Tracking {

/// The first step of the backend start-up. Ends once the identifiers are loaded; does not wait for the terms.
Task<> InitializeAsync();

/// The push-messaging registration token; nothing until received. Empty when a test loop could not fetch it.
std::optional<QString> BackendInstanceId();
/// The analytics app-instance id; nothing until fetched.
std::optional<QString> BackendPseudoId();
/// Analytics and crash collection are on.
bool AnalyticsEnabled();

/// What the agreement to the terms starts: collection on, then both identifiers, once a run. Never fails.
Task<> AllowInitializationAsync();

}  // namespace Tracking
