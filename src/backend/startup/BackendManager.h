// Brings the backend services up in a fixed order, once per run, and is the one place that says they are ready.
#pragma once

#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"
#include "framework/logging/ULogPrefixer.h"
#include "platform/BackendSdk.h"

class BackendManager : public Singleton<BackendManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Named in the crash-report key "BackendState".
  enum class InitState {
    HasNotStarted = 0,
    CheckingDependencies = 1,
    InitTracking = 3,
    InitCloudFunctions = 4,
    InitSharedSignIn = 5,
    InitAuth = 6,
    InitRemoteConfig = 7,
    Ready = 9,
  };
  Q_ENUM(InitState)

  /// False while shutting down. With `forceCreation` it makes the manager, which starts the start-up.
  static bool IsReady(bool forceCreation = false);
  /// Also ends, not ready, when the app stops playing.
  static Task<> WaitForReadyAsync(CancellationToken cancelToken = {}, bool forceCreation = false);

  static InitState CurrentState();
  static double TimeSpentInCurrentState();
  static bool IsCheckingDependencies();
  /// The dependencies were found and the suite has its default app.
  static bool IsAppCreated();

  static const ULogPrefixer& Log();

 protected:
  void OnCreate() override;

 private:
  static void SetCurrentState(InitState state);
  void OnDependenciesChecked(const Task<BackendSdk::DependencyStatus>& check);
  Task<> InitializeBackend();
  void InitializeBackendFireAndForget();
};
