/*
 * Keeps the presets in one map for the whole process. Callers get copies, so registering a name
 * again replaces the entry but leaves copies already handed out as they were.
 */
#include "engine/views/ViewPreset.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace {

auto& Presets() {
  // Built on first use, so registration may run during static initialisation.
  static std::map<std::pair<QString, QString>, ViewPreset> presets;
  return presets;
}

}  // namespace

void ViewPreset::Register(const QString& category, const QString& name, const ViewPreset& preset) {
  Presets()[{category, name}] = preset;
}

ViewPreset ViewPreset::Named(const QString& category, const QString& name) {
  const auto found = Presets().find({category, name});
  if (found == Presets().end()) throw ArgumentError(Format("There is no view preset '{0}/{1}'", category, name));
  return found->second;
}
