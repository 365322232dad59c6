/*
 * Writes the results of a test scenario to a file and ends the program with the outcome. A file
 * that cannot be opened is reported on the console, and the run goes on.
 */
#include "local/device/LocalTestLab.h"

#include "engine/Application.h"
#include "engine/core/Console.h"

LocalTestLab::LocalTestLab(Journal& journal, int scenario, const QString& resultsPath)
    : _journal(journal), _scenario(scenario), _results(resultsPath) {
  if (!IsTesting()) return;
  if (!_results.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    Console::Report("The results file " + resultsPath + " cannot be written: " + _results.errorString());
  }
}

void LocalTestLab::AppendToResultsLog(const QString& text) {
  // A newline is added only where the text lacks one, so each call ends its line once.
  const QString line = text.endsWith('\n') ? text : text + '\n';
  _results.write(line.toUtf8());
  // Flushed at each call, so that lines already written survive a crash.
  _results.flush();
}

void LocalTestLab::ReportCompletion(Outcome outcome) {
  const bool passed = outcome == Outcome::Passed;
  _journal.Record("test_loop_completed", {{"scenario", _scenario}, {"passed", passed}});
  Application::Quit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}
