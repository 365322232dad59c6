// Stands in for the device lab: the scenario and the results file come from the command line.
#pragma once

#include <QFile>

#include "local/Journal.h"
#include "platform/TestLab.h"

class LocalTestLab final : public TestLab {
 public:
  /// With a scenario, the results file is started afresh.
  LocalTestLab(Journal& journal, int scenario, const QString& resultsPath);

  int ScenarioNumber() const override { return _scenario; }
  void AppendToResultsLog(const QString& text) override;
  /// The program's exit code tells the outcome: 0 when passed, 1 when failed.
  void ReportCompletion(Outcome outcome) override;

 private:
  Journal& _journal;
  int _scenario;
  QFile _results;
};
