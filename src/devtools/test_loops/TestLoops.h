// Whether the app was launched as a device-lab test loop, and with which scenario.
#pragma once

namespace TestLoops {

/// Computed once, on the main thread.
bool IsTestScenario();
/// Throws outside a test loop.
int ScenarioNum();

}  // namespace TestLoops
