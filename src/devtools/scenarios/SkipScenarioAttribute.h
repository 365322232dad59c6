// The apps in which a scenario skips itself rather than run.
#pragma once

#include <QStringList>

class BaseScenario;

class SkipScenarioAttribute {
 public:
  /// Refuses an empty list: a skip that names no app is a mistake.
  explicit SkipScenarioAttribute(const QStringList& appIds);

  /// False for a scenario whose class names no apps to skip.
  static bool ShouldSkipScenario(const BaseScenario* scenario);

 private:
  /// Upper case, so that the comparison ignores letter case.
  QStringList _appIds;
};
