// The name and number under which the device lab launches a scenario class.
#pragma once

struct TestScenarioAttribute {
  const char* ScenarioName;
  int ScenarioNum;
};
