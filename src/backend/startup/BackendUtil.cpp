#include "backend/startup/BackendUtil.h"

#include <QHash>

#include "data/config/AppSettings.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/logging/ExceptionExtensions.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadDetect.h"
#include "platform/Network.h"
#include "shell/network/CheckNetworkHandler.h"

namespace BackendUtil {
namespace {

using Code = AuthError::AuthErrorCode;

constexpr double kReachabilityPollSeconds = 0.05;
constexpr double kProbeRetrySeconds = 3;

bool IsReachable() {
  return Network::Get().IsInternetReachable();
}

bool IsCheckConnected() {
  return CheckNetworkHandler::IsConnectedOnDemand();
}

/// Any answer of the page, whatever its status, as the network check judges it.
Task<bool> ProbeAsync() {
  const Network::Response response = co_await Network::Get().GetAsync(AppSettings::NetworkCheckUrl());
  co_return response.ProvesConnection();
}

Task<> WaitUntilConnected(CancellationToken cancellationToken) {
  for (bool connected = false; !connected;) {
    while (!IsReachable()) co_await Tasks::Delay(kReachabilityPollSeconds, cancellationToken);
    cancellationToken.ThrowIfCancelled();
    connected = co_await ProbeAsync();
    if (!connected) co_await Tasks::Delay(kProbeRetrySeconds, cancellationToken);
  }
}

}  // namespace

const BackendError* TryGetBackendException(const std::exception_ptr& error) {
  return ExceptionExtensions::TryGetException<BackendError>(error);
}

const BackendError* GetBackendException(const std::exception_ptr& error) {
  const auto* outer = ErrorAs<Error>(error);
  ULog::Log(KindOf(error));
  if (!outer) return nullptr;
  if (const auto* inner = ErrorAs<BackendError>(outer->Inner())) return inner;
  if (const auto* aggregate = ErrorAs<AggregateError>(outer->Inner())) {
    for (const auto& member : aggregate->Members()) {
      if (const auto* match = ErrorAs<BackendError>(member)) return match;
    }
  }
  return nullptr;
}

bool WebErrorCodeToBackendErrorCode(const QString& webErrorCode, AuthError::AuthErrorCode& code) {
  static const QHash<QString, Code> kCodes{
      {"auth/account-exists-with-different-credential", Code::AccountExistsWithDifferentCredentials},
      {"auth/credential-already-in-use", Code::CredentialAlreadyInUse},
      {"auth/email-already-in-use", Code::EmailAlreadyInUse},
      {"auth/custom-token-mismatch", Code::CustomTokenMismatch},
      {"auth/invalid-custom-token", Code::InvalidCustomToken},
      {"auth/network-request-failed", Code::NetworkRequestFailed},
      {"auth/provider-already-linked", Code::ProviderAlreadyLinked},
  };
  code = kCodes.value(webErrorCode, Code::Failure);
  return kCodes.contains(webErrorCode);
}

Task<bool> WaitForNetworkAccessAsync(QString source, CancellationToken cancellationToken) {
  ThreadDetect::ThrowIfNotMainThread();
  const bool mustWait = !(IsReachable() && IsCheckConnected());
  const double startTime = Time::Now(TimeBase::Real);
  const auto logWaited = [&] {
    ULog::Log(Format("{0}:WaitForNetworkAccess: waited for {1:.1f}s", source, Time::Now(TimeBase::Real) - startTime));
  };
  if (!mustWait) co_return false;

  ULog::Log(source + ":WaitForNetworkAccess: waiting for network access");
  const Task<> wait = co_await WaitUntilConnected(cancellationToken).Settled();
  if (!wait.Succeeded()) {
    ULog::Log(wait.Failure(), "WaitForNetworkAccessAsync");
    logWaited();
    co_return mustWait;
  }
  ULog::Log(source + ":WaitForNetworkAccess: network access restored");
  logWaited();
  co_return true;
}

}  // namespace BackendUtil
