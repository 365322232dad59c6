// Validates the authentication service's user ids, and reads one out of an ID token.
#pragma once

#include "engine/tasks/Task.h"
#include "platform/AuthService.h"

namespace BackendUserExtensions {

/// ASCII letters, digits and underscores, but not digits alone.
bool IsValidUserId(const QString& uid);
bool HasValidUid(const IBackendUser* user);

/// The first valid one of the claims "user_id" and "sub". A malformed token throws; the signature is not checked.
std::optional<QString> DecodeUserIdFromJwt(const QString& idToken);

/// Falls back to the reported id when there is no token or no valid id in it. Nothing without a user.
Task<std::optional<QString>> UserIdFromJwtAsync(std::shared_ptr<IBackendUser> user, bool forceRefresh = false);

}  // namespace BackendUserExtensions
