/*
 * Tests a set of condition flags against the running build and its environment, and logs the
 * outcome.
 */
#include "ui/gestures/BuildPermission.h"

#include "engine/Application.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"

namespace BuildPermission {

bool IsPermitted(int conditions, const QString& detector, const QString& neverLine) {
  if (conditions == Always) return true;
  // Zero has no bits to match, so it is caught here to log an error, not the warning below.
  if (conditions == Never) {
    ULog::LogError(neverLine);
    return false;
  }
  // One match is enough: 10, dev with staging, also permits a non-debug build on staging.
  const bool permitted = ((conditions & InDevBuilds) && Application::Build().isDebug) ||
                         ((conditions & InStagingBuilds) && EnvironmentHelper::IsStaging()) ||
                         ((conditions & InProdBuilds) && EnvironmentHelper::IsProduction());
  ULog::Log(detector + " enabled: " + (permitted ? "True" : "False"));
  if (!permitted) ULog::LogWarning(detector + ": not enabled due to permitted conditions");
  return permitted;
}

}  // namespace BuildPermission
