/*
 * Records analytics events and user ids in the journal. Switching collection off drops events, but
 * user ids are still recorded.
 */
#include "local/services/LocalAnalytics.h"

#include <QUuid>

#include "engine/tasks/Wait.h"
#include "local/services/StoredIdentifier.h"

LocalAnalytics::LocalAnalytics(Journal& journal, const QString& profile)
    : _journal(journal), _instanceId(StoredIdentifier::LoadOrMake(profile + "/device/analytics-instance-id", [] {
        return QUuid::createUuid().toString(QUuid::Id128);
      })) {}

void LocalAnalytics::LogEvent(const QString& name, const Parameters& parameters) {
  if (!_isCollecting) return;
  Json values = Json::object();
  for (const Parameter& parameter : parameters) {
    // The visit stores each value with its own type, so numbers do not turn into text. When two
    // parameters share a name, the later one wins.
    std::visit([&](const auto& value) { values[parameter.name.toStdString()] = value; }, parameter.value);
  }
  _journal.Record("analytics", {{"name", name}, {"parameters", values}});
}

void LocalAnalytics::SetUserId(const QString& userId) {
  _journal.Record("analytics_user", {{"userId", userId}});
}

// The id is already there from construction; the wait only makes the answer arrive in a later
// frame, so callers cannot count on having it at once.
Task<QString> LocalAnalytics::GetAnalyticsInstanceIdAsync() {
  co_await Wait::NextFrame();
  co_return _instanceId;
}
