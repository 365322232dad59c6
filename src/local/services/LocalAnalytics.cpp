#include "local/services/LocalAnalytics.h"

void LocalAnalytics::LogEvent(const QString& name, const Parameters& parameters) {
  Json values = Json::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name.toStdString()] = value; }, parameter.value);
  }
  _journal.Record("analytics", {{"name", name}, {"parameters", values}});
}
