/*
 * Works out whether the device lab launched the app and, if so, sees to it that the requested
 * scenario has a component. `IsTestScenario` caches the verdict of `DetermineIfTestScenario`,
 * which also leaves the lab's client in the shared pointer that `TestLabManager` hands out.
 * `OnCreate` acts on that verdict and looks the launched number up among the registered classes,
 * so classes must be registered before it runs.
 */
#include "devtools/test_loops/TestLoops.h"

#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "framework/logging/ULog.h"
#include "framework/threading/ThreadDetect.h"

namespace {

/// The lab's client, for as long as the launch counts as a test loop.
TestLab* testLabManager = nullptr;

}  // namespace

bool TestLoops::IsTestScenario() {
  struct Outcome {
    bool isTestScenario = false;
    std::exception_ptr failure;
  };
  // A static's initializer runs once even when threads race, but one that throws is run again on
  // the next call. Keeping the exception as a value makes a failure as final as a verdict.
  static const Outcome outcome = [] {
    try {
      return Outcome{.isTestScenario = DetermineIfTestScenario()};
    } catch (...) {
      return Outcome{.failure = std::current_exception()};
    }
  }();
  if (outcome.failure) std::rethrow_exception(outcome.failure);
  return outcome.isTestScenario;
}

TestLab& TestLoops::TestLabManager() {
  if (!IsTestScenario() || !testLabManager) {
    throw InvalidOperationError("TestLabManager is not available outside of test scenarios");
  }
  return *testLabManager;
}

bool TestLoops::DetermineIfTestScenario() {
  ThreadDetect::ThrowIfNotMainThread();
  if (!testLabManager) testLabManager = &TestLab::Get();
  // A negative number marks an ordinary launch, so scenario 0 still counts as a test loop.
  if (testLabManager->ScenarioNumber() < 0) {
    testLabManager = nullptr;
    return false;
  }
  return true;
}

// A function-local static exists from its first use, so a class can register during static
// initialization in whatever order the source files run.
std::vector<TestLoops::ScenarioClass>& TestLoops::Scenarios() {
  static std::vector<ScenarioClass> scenarios;
  return scenarios;
}

const TestLoops::ScenarioClass* TestLoops::FindScenarioClass(int scenarioNum) {
  const auto numbered = [scenarioNum](const ScenarioClass& scenario) { return scenario.scenarioNum == scenarioNum; };
  // Counted first, because the search below would silently settle for whichever duplicate was
  // registered first.
  if (std::ranges::count_if(Scenarios(), numbered) > 1) {
    throw InvalidOperationError(Format("more than one scenario carries the number {0}", scenarioNum));
  }
  const auto found = std::ranges::find_if(Scenarios(), numbered);
  // Points into the vector: a later registration may move the elements and leave it dangling, so
  // use it at once.
  return found == Scenarios().end() ? nullptr : &*found;
}

void TestLoops::OnCreate() {
  QList<int> presentScenarios;
  for (const Component* component : Find::AllOn<Component>(Find::Everything(Find::Inactive::Include))) {
    for (const ScenarioClass& scenario : Scenarios()) {
      // The test is a `dynamic_cast`, so a component of a derived class also counts under its
      // base's number.
      if (scenario.isInstance(*component)) presentScenarios << scenario.scenarioNum;
    }
  }
  if (!IsTestScenario()) return SceneObject::Destroy(Item());

  ULog::LogWarning("in a test scenario");
  CreateScenarioIfNecessary(presentScenarios);
}

void TestLoops::CreateScenarioIfNecessary(const QList<int>& alreadyCreatedScenarios) {
  const int scenarioNum = ScenarioNum();
  if (alreadyCreatedScenarios.contains(scenarioNum)) return;

  const ScenarioClass* scenario = FindScenarioClass(scenarioNum);
  if (!scenario) {
    // Written even while the console is off: the loop ends here, and the lab's log must say why.
    Console::Report(Format("could not find scenario {0} to create", scenarioNum));
    std::abort();
  }
  Console::Log("creating scenario " + scenario->name);
  scenario->addTo(Item());
}

#include "moc_TestLoops.cpp"
