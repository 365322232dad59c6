// The device lab's game-loop client: the scenario that the lab launched the app with, and the results log it collects.
#pragma once

#include <QString>

#include "platform/Service.h"

/// Main thread only.
class TestLab : public Service<TestLab> {
 public:
  static constexpr int kNoScenario = -1;

  enum class Outcome { Passed, Failed };

  /// `kNoScenario` unless the app was launched as a game loop.
  virtual int ScenarioNumber() const = 0;
  bool IsTesting() const { return ScenarioNumber() >= 0; }

  /// One line; the line break is added when the text lacks one.
  virtual void AppendToResultsLog(const QString& text) = 0;
  /// Ends the loop, and with it the app, which tells the lab how the scenario went.
  virtual void ReportCompletion(Outcome outcome) = 0;
};
