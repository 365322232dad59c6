// Raises an error, crashes the process, stalls the UI thread or makes a slow frame on request, to try out crash
// reporting and diagnostics.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Routine.h"

class CrashTester : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(CrashType crashType MEMBER crashType)
  /// Seconds of unscaled time after the first frame; 0 is at once, and a negative value waits for an operation.
  Q_PROPERTY(double delaySeconds MEMBER delaySeconds)

 public:
  enum class CrashType { Exception = 0, AccessViolation = 1, ApplicationNotResponding = 2 };
  Q_ENUM(CrashType)

  static constexpr auto kExceptionMessage = "test exception please ignore";

  CrashType crashType = CrashType::Exception;
  double delaySeconds = -1;

  Q_INVOKABLE void Invoke();
  Q_INVOKABLE void CauseException();
  Q_INVOKABLE void CauseAccessViolationCrash();
  Q_INVOKABLE void CauseNativeAnrMainThread();
  Q_INVOKABLE static void PrintCustomCrashReportKeys();
  Q_INVOKABLE static void GenerateJankFrame(int jankFrameDurationMs);

  /// The three frames that every crash passes through, for operations that have no tester in a scene.
  static void Cause(CrashType type);

 protected:
  void OnStart() override;

 private:
  Routine CauseAfterDelay();

  // Three frames of their own, so that a crash report shows the same stack whatever the type.
  [[gnu::noinline]] static void Apple(CrashType type);
  [[gnu::noinline]] static void Banana(CrashType type);
  [[gnu::noinline]] static void Pear(CrashType type);
};
