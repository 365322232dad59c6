#include "local/backend/LocalBackendSdk.h"

#include "engine/tasks/Wait.h"

Task<BackendSdk::DependencyStatus> LocalBackendSdk::CheckAndFixDependenciesAsync() {
  co_await Wait::NextFrame();
  co_return DependencyStatus::Available;
}
