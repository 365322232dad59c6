/*
 * Ties four scenario classes to their launch numbers in TestLoops, reading each number from the
 * class's own kAttribute.
 */
#include "devtools/scenarios/DeviceTestScenarios.h"

#include "devtools/scenarios/DashboardTestScenario.h"
#include "devtools/scenarios/LevelRolloverScenario.h"
#include "devtools/scenarios/LoginEmailScenario.h"
#include "devtools/scenarios/LogoutScenario.h"
#include "devtools/test_loops/TestLoops.h"

namespace DeviceTestScenarios {
namespace {

template <class T>
void RegisterScenario() {
  TestLoops::RegisterScenario<T>(T::kAttribute.ScenarioNum);
}

}  // namespace

void Register() {
  // The initialiser of a function-local static runs once, even with concurrent callers, so
  // repeated calls register nothing twice.
  static const bool registered = [] {
    RegisterScenario<DashboardTestScenario>();
    RegisterScenario<LoginEmailScenario>();
    RegisterScenario<LogoutScenario>();
    RegisterScenario<LevelRolloverScenario>();
    return true;
  }();
  (void)registered;
}

}  // namespace DeviceTestScenarios
