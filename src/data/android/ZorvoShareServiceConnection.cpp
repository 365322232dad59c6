/*
 * Turns the Android side's callbacks into tasks that coroutines wait for. Bind creates a service
 * object, waits for its callback and hands the bound service to a new connection. The two requests
 * differ only in result type, service call and time limit, and both run through RunOperation. The
 * pointer _service is the shared state: RunOperation copies it and Dispose takes it out, both
 * under the mutex.
 */
#include "data/android/ZorvoShareServiceConnection.h"

#include "data/android/AndroidCallback.h"
#include "data/android/CallbackWait.h"
#include "data/android/MakersApps.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/TaskSource.h"
#include "framework/threading/ThreadHelper.h"

namespace {

/// Called back on the Android side's thread; the task finishes on the main thread.
std::function<void()> FinishOnMainThread(TaskSource<> done) {
  // The source is captured by value, so an answer that comes after the time-out still has
  // something to complete.
  return [done] { ThreadHelper::RunOnMainThread([done] { done.SetResult(); }); };
}

}  // namespace

// A coroutine, so its errors reach the caller through the task. The name is taken by value because
// the time-out message still needs it after the wait.
Task<std::shared_ptr<ZorvoShareServiceConnection>> ZorvoShareServiceConnection::Bind(QString packageName,
                                                                                     CancellationToken cancelToken) {
  ThreadDetect::ThrowIfNotMainThread();
  if (!MakersApps::Includes(packageName)) {
    throw Error(Format("refusing to bind to {0}, which is not one of the maker's apps", packageName));
  }
  const std::shared_ptr<Service> service = AndroidSide::Get().CreateShareServiceConnection();
  const TaskSource<bool> bound;
  // The connection may be gone by the time the Android side calls back.
  const auto callback = std::make_shared<AndroidCallback>([weak = std::weak_ptr(service), bound] {
    const auto connection = weak.lock();
    // Asked on the calling thread; only the resulting bool crosses to the main thread. A
    // connection that is already gone counts as not bound.
    const bool isBound = connection && connection->isBoundToService();
    ThreadHelper::RunOnMainThread([bound, isBound] { bound.SetResult(isBound); });
  });

  Console::Log("attempting to bind service");
  // For "com.tembrix.keltrummahjong" the first argument is "com.tembrix.keltrummahjong.shared".
  if (!service->bindService(packageName + ".shared", packageName, kServiceClass, callback)) {
    throw Error(Format("failed to bind service {0} in {1}", kServiceClass, packageName));
  }
  if (!co_await CallbackWait::EndsWithin(bound.GetTask(), kBindTimeoutSeconds, cancelToken)) {
    Unbind(service);
    throw TimeoutError(Format("timed out or canceled waiting for service for {0} to be created", packageName));
  }
  // The callback came in time, but it reported no binding.
  if (!bound.GetTask().Result()) {
    Unbind(service);
    throw Error("connection is not bound to any service");
  }
  Console::Log("service bound successfully");
  // The constructor is private, which rules out std::make_shared.
  co_return std::shared_ptr<ZorvoShareServiceConnection>(new ZorvoShareServiceConnection(service));
}

Task<std::shared_ptr<ZorvoShareServiceConnection::CustomAuthTokenResult>>
ZorvoShareServiceConnection::RequestCustomTokenAsync(CancellationToken cancelToken) {
  // The result type has to be spelled out, since it cannot be deduced from a lambda passed as a
  // std::function.
  return RunOperation<CustomAuthTokenResult>(
      [](Service& service, std::shared_ptr<CustomAuthTokenResult> result) { service.requestAuthToken(result); },
      std::move(cancelToken), kTokenTimeoutSeconds);
}

Task<std::shared_ptr<ZorvoShareServiceConnection::SignOutResult>> ZorvoShareServiceConnection::SignOutAsync(
    CancellationToken cancelToken) {
  return RunOperation<SignOutResult>(
      [](Service& service, std::shared_ptr<SignOutResult> result) { service.signOut(result); }, std::move(cancelToken),
      kSignOutTimeoutSeconds);
}

template <class Result>
Task<std::shared_ptr<Result>> ZorvoShareServiceConnection::RunOperation(
    std::function<void(Service&, std::shared_ptr<Result>)> invokeOperation, CancellationToken cancelToken,
    double responseTimeoutSeconds) {
  ThreadDetect::ThrowIfNotMainThread();
  std::shared_ptr<Service> service;
  {
    const std::scoped_lock lock(_mutex);
    // The local copy keeps the service object alive through the wait even if Dispose runs
    // meanwhile. No member is used after this block.
    service = _service;
  }
  if (!service) throw InvalidOperationError("service is not bound");

  const TaskSource<> answered;
  const auto result = std::make_shared<Result>(FinishOnMainThread(answered));
  invokeOperation(*service, result);
  // The first status other than Pending ends the wait, failures included. A sign-out that reports
  // 1 ends it, and a later 4 would still overwrite the status in the returned object.
  if (!co_await CallbackWait::EndsWithin(answered.GetTask(), responseTimeoutSeconds, cancelToken)) {
    throw TimeoutError("timed out waiting for callback");
  }
  co_return result;
}

void ZorvoShareServiceConnection::Dispose() {
  std::shared_ptr<Service> service;
  {
    const std::scoped_lock lock(_mutex);
    // Leaves null behind, so a second call, such as the destructor's after an explicit Dispose,
    // does nothing.
    service = std::exchange(_service, nullptr);
  }
  // Captures the service and not `this`, because the destructor also comes here and the connection
  // may be gone when the lambda runs.
  if (service) ThreadHelper::RunOnMainThread([service] { Unbind(service); });
}

void ZorvoShareServiceConnection::Unbind(const std::shared_ptr<Service>& service) {
  try {
    service->unbindService();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the connection is given up either way.
  }
}

#include "moc_ZorvoShareServiceConnection.cpp"
