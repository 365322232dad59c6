// The numbered scenarios that the device lab can launch.
#pragma once

namespace DeviceTestScenarios {

/// Makes each known under its number; once per process is enough.
void Register();

}  // namespace DeviceTestScenarios
