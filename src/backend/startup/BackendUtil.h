// Small helpers around backend calls: finding the service's own error, mapping web sign-in codes, waiting for a
// network.
#pragma once

#include "engine/tasks/Task.h"
#include "platform/AuthService.h"

namespace BackendUtil {

/// The error itself, its inner error, or the first backend error inside an inner aggregate.
const BackendError* TryGetBackendException(const std::exception_ptr& error);
/// Looks only inside: the inner error, or the first backend error among an inner aggregate's members.
const BackendError* GetBackendException(const std::exception_ptr& error);

/// Sets `code` to the authentication error of a web sign-in page's code, or to the generic failure when it is not
/// known, and says whether it was known.
bool WebErrorCodeToBackendErrorCode(const QString& webErrorCode, AuthError::AuthErrorCode& code);

/// True when it had to wait. Never fails: errors are logged and end the wait.
Task<bool> WaitForNetworkAccessAsync(QString source, CancellationToken cancellationToken);

}  // namespace BackendUtil
