// A device lab that launched the app as a game loop, for tests in process. Install it before anything asks.
#pragma once

#include <QStringList>

#include "devtools/test_loops/TestLoops.h"
#include "platform/TestLab.h"

class FakeTestLab final : public TestLab {
 public:
  /// A scenario that does nothing, so that a loop of that number does not end the app.
  struct IdleScenario : Component {};

  enum class Scenario { Idle, OfItsOwn };

  explicit FakeTestLab(int scenario, Scenario kind = Scenario::Idle) : _scenario(scenario) {
    Install(this);
    if (kind == Scenario::Idle) TestLoops::RegisterScenario<IdleScenario>(scenario);
  }
  ~FakeTestLab() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeTestLab)

  QStringList results;
  std::optional<Outcome> outcome;

  int ScenarioNumber() const override { return _scenario; }
  void AppendToResultsLog(const QString& text) override { results << text; }
  void ReportCompletion(Outcome reported) override { outcome = reported; }

 private:
  int _scenario;
};
