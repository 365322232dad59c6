/*
 * Turns a request for a fault into the fault itself. The start-up timer and the direct operations
 * meet in `Cause`, which passes through three fixed frames; the last one records the type as a
 * crash report key and then makes the fault. Listing the keys and making a slow frame do not take
 * that path.
 */
#include "devtools/hooks/CrashTester.h"

#include "backend/crash_keys/CrashReportKeys.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/ForcedCrash.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/ZorvoUtility.h"
#include "framework/logging/ULog.h"

void CrashTester::OnStart() {
  if (delaySeconds < 0) return;
  if (delaySeconds == 0) return Invoke();
  StartRoutine(CauseAfterDelay());
}

Routine CrashTester::CauseAfterDelay() {
  // Unscaled time lets the delay run out even while the game's time is slowed or stopped.
  co_await Wait::Seconds(delaySeconds, TimeBase::Unscaled);
  Invoke();
}

void CrashTester::Invoke() {
  Cause(crashType);
}

void CrashTester::CauseException() {
  Cause(CrashType::Exception);
}

void CrashTester::CauseAccessViolationCrash() {
  Cause(CrashType::AccessViolation);
}

void CrashTester::CauseNativeAnrMainThread() {
  Cause(CrashType::ApplicationNotResponding);
}

void CrashTester::PrintCustomCrashReportKeys() {
  CrashReportKeys::ListCurrentlySetKeys();
}

void CrashTester::GenerateJankFrame(int jankFrameDurationMs) {
  ZorvoUtility::GenerateJankFrame(jankFrameDurationMs);
}

void CrashTester::Cause(CrashType type) {
  Apple(type);
}

void CrashTester::Apple(CrashType type) {
  Banana(type);
}

void CrashTester::Banana(CrashType type) {
  Pear(type);
}

void CrashTester::Pear(CrashType type) {
  // Set before the fault, because nothing after it can be counted on to run.
  CrashReportKeys::Set(CrashReportKeys::Key::CrashTestType, EnumName(type));
  switch (type) {
    // This leaves as an ordinary C++ error, which a caller such as `DeveloperMenu::Run` can catch
    // and show.
    case CrashType::Exception: throw Error(kExceptionMessage);
    case CrashType::AccessViolation:
      ULog::LogWarning("causing access violation crash...");
      ForcedCrash::Cause(ForcedCrash::Kind::AccessViolation);
    case CrashType::ApplicationNotResponding:
      ULog::LogWarning("causing native ANR...");
      ZorvoUtility::GenerateUiThreadAnr();
      return;
  }
  // Reached by a value that is no enumerator, such as 7 cast to `CrashType`.
  throw ArgumentOutOfRangeError("type");
}

#include "moc_CrashTester.cpp"
