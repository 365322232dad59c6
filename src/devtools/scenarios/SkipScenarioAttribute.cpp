/*
 * Decides whether a scenario sits out the running app by looking up the app's identifier among
 * those its attribute lists.
 */
#include "devtools/scenarios/SkipScenarioAttribute.h"

#include "devtools/scenarios/BaseScenario.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"

SkipScenarioAttribute::SkipScenarioAttribute(const QStringList& appIds) {
  if (appIds.isEmpty()) throw ArgumentError("Value cannot be an empty collection. (Parameter 'appIds')");
  // Converted here because the lookup below is an exact match: "com.Foo" is stored as "COM.FOO".
  for (const QString& appId : appIds) _appIds << appId.toUpper();
}

bool SkipScenarioAttribute::ShouldSkipScenario(const BaseScenario* scenario) {
  if (!scenario) throw ArgumentNullError("scenario");
  const std::optional<SkipScenarioAttribute> skip = scenario->SkipAttribute();
  return skip && skip->_appIds.contains(Application::Identifier().toUpper());
}
