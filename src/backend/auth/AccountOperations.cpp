// The current user's operations that change the account or its providers.
#include "backend/auth/AuthState.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadDetect.h"
#include "ui/extensions/StringExtensions.h"

namespace {

// Callers run this before AttemptSignInAsync, so bad input is refused before a sign-in begins.
void CheckEmailAndPassword(const QString& email, const QString& password) {
  if (!StringExtensions::IsValidEmail(email)) throw InvalidOperationError("'" + email + "' is not a valid email");
  if (password.isEmpty()) throw ArgumentNullError("password");
}

/// The service's current user; operations on the account need one.
std::shared_ptr<AuthUser> RequiredUser(const std::shared_ptr<AuthUser>& user) {
  if (!user) throw InvalidOperationError("no user available; sign in first");
  // Returned by value: the caller's own shared pointer keeps the user alive while an operation on
  // it is awaited.
  return user;
}

// The reference points into the caller's optional and is valid only as long as that is. The
// callers here copy it into a local at once.
const ProviderCredential& CheckedCredential(const std::optional<ProviderCredential>& credential) {
  if (!credential) throw ArgumentNullError("credential");
  if (!credential->IsValid()) throw InvalidOperationError("credential is invalid");
  return *credential;
}

}  // namespace

Task<Auth::IProxyUser*> Auth::ProxyUser::CreateUserWithEmailAndPasswordAsync(QString email, QString password) {
  CheckEmailAndPassword(email, password);
  // AttemptSignInAsync decides when the lambda runs, so the lambda holds its own copies of the
  // email and password.
  co_return co_await AttemptSignInAsync(
      [email, password]() -> Task<> {
        ThreadDetect::ThrowIfNotMainThread();
        Log().Log("Creating user for '" + email + "'");
        return RunServiceSignIn(S().auth->CreateUserWithEmailAndPasswordAsync(email, password));
      },
      true, true, true);
}

Task<Auth::IProxyUser*> Auth::ProxyUser::SignInWithEmailAndPasswordAsync(QString email, QString password) {
  CheckEmailAndPassword(email, password);
  co_return co_await AttemptSignInAsync(
      [email, password]() -> Task<> {
        ThreadDetect::ThrowIfNotMainThread();
        Log().Log("Signing in user '" + email + "'");
        return RunServiceSignIn(S().auth->SignInWithEmailAndPasswordAsync(email, password));
      },
      true, true, true);
}

Task<Auth::IProxyUser*> Auth::ProxyUser::SignInWithCredentialAsync(std::optional<ProviderCredential> credential) {
  // This function is not a coroutine, so a missing or invalid credential throws at the call,
  // before there is a task. The email variants use co_return and report bad input through their
  // task.
  const ProviderCredential checked = CheckedCredential(credential);
  return AttemptSignInAsync(
      [checked]() -> Task<> {
        ThreadDetect::ThrowIfNotMainThread();
        Log().Log("Signing in user with credential from " + checked.providerId);
        return RunServiceSignIn(S().auth->SignInWithCredentialAsync(checked));
      },
      true, true, true);
}

Task<Auth::IProxyUser*> Auth::ProxyUser::SignInWithCustomTokenAsync(QString token) {
  return Auth::SignInWithCustomTokenAsync(std::move(token), true, true);
}

Task<> Auth::ProxyUser::ReauthenticateAsync(std::optional<ProviderCredential> credential) {
  // The checks stand inside the lambda so that they judge the account as it is when the semaphore
  // is held. An operation that held it earlier may have switched the user in the meantime.
  return AcquireSemaphoreThen<void>(
      [this, credential]() -> Task<> {
        ThreadDetect::ThrowIfNotMainThread();
        if (IsLimitedAccount()) throw InvalidOperationError("cannot reauthenticate limited account");
        const ProviderCredential checked = CheckedCredential(credential);
        Log().Log("Re-authenticating user with credential from " + checked.providerId);
        return RequiredUser(InternalUser())->ReauthenticateAsync(checked);
      },
      "ReauthenticateAsync");
}

Task<Auth::IProxyUser*> Auth::ProxyUser::LinkWithCredentialAsync(std::optional<ProviderCredential> credential) {
  return AcquireSemaphoreThen<IProxyUser*>(
      [this, credential]() -> Task<IProxyUser*> {
        ThreadDetect::ThrowIfNotMainThread();
        if (IsLimitedAccount()) throw InvalidOperationError("cannot link credential to limited account");
        const ProviderCredential checked = CheckedCredential(credential);
        Log().Log("Linking credential from " + checked.providerId);
        // The local credential ends when this lambda returns its task, so LinkAllowingOneRetry
        // must take it by value and keep its own copy.
        return LinkAllowingOneRetry(checked);
      },
      "LinkWithCredentialAsync");
}

Task<Auth::IProxyUser*> Auth::ProxyUser::LinkAllowingOneRetry(ProviderCredential credential) {
  const auto user = RequiredUser(InternalUser());
  // Settled keeps the failure in the task, where it can be examined for an updated credential
  // before it is rethrown.
  const Task<> linked = co_await user->LinkWithCredentialAsync(credential).Settled();
  if (linked.Succeeded()) co_return this;
  const auto* error = ErrorAs<AuthError>(linked.Failure());
  const auto& updated = error ? error->UpdatedCredential() : std::nullopt;
  // A retry makes sense only with a valid credential that differs from the first. Any other error,
  // including one that is no AuthError and so leaves updated empty, goes to the caller unchanged.
  if (!updated || *updated == credential || !updated->IsValid()) std::rethrow_exception(linked.Failure());
  Log().LogWarning("credential mismatch; retrying with updated credential");
  // The user is fetched again because it may have changed during the first await. A failure here
  // is not caught, which limits the retries to one.
  co_await RequiredUser(InternalUser())->LinkWithCredentialAsync(*updated);
  co_return this;
}

Task<Auth::IProxyUser*> Auth::ProxyUser::UnlinkProviderAsync(QString providerId) {
  return AcquireSemaphoreThen<IProxyUser*>(
      [this, providerId]() -> Task<IProxyUser*> {
        ThreadDetect::ThrowIfNotMainThread();
        if (IsLimitedAccount()) throw InvalidOperationError("cannot unlink provider for limited account");
        if (providerId.isEmpty()) throw ArgumentNullError("providerId");
        Log().Log("Unlinking provider '" + providerId + "'");
        // The lambda is a plain function whose captures may be gone before the work ends. Unlink
        // is a coroutine and holds its own copy of the id.
        return Unlink(providerId);
      },
      "UnlinkProviderAsync");
}

Task<Auth::IProxyUser*> Auth::ProxyUser::Unlink(QString providerId) {
  co_await RequiredUser(InternalUser())->UnlinkAsync(providerId);
  co_return this;
}

Task<Auth::IProxyUser*> Auth::ProxyUser::SwitchToLimitedAccountAsync() {
  // A limited account has nothing to leave, so the call succeeds and changes nothing.
  if (IsLimitedAccount()) {
    Log().LogWarning("SignOutAsync: no-op for limited account");
    co_return this;
  }
  // Read before the switch, because the lambda below clears _uid and the log line still has to
  // name the user who left.
  const QString savedUid = co_await GetUidAsync();
  co_return co_await AttemptSignInAsync(
      [this, savedUid]() -> Task<> {
        Log().Log("Signed out user " + savedUid);
        ULog::LogEvent("account_signout", "generic_string_param", 1);
        // Forgets the remembered uid so that the old account's id is not kept after the switch.
        // Nothing here needs waiting for, hence the completed task.
        _uid.clear();
        return Tasks::Completed();
      },
      true, true, false);
}
