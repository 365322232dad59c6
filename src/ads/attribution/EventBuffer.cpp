/*
 * Keeps the waiting and the sent tokens in memory and stores each list as JSON text under its own
 * preference key. Loading checks the complete record before it replaces the list, so a failed load
 * leaves the list as it was; saving rewrites the record whole. Parse and type errors of the JSON
 * library come out as FormatError.
 */
#include "ads/attribution/EventBuffer.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/storage/Preferences.h"

namespace {

/// Null for nothing stored.
Json StoredObject(const QString& key) {
  const QString text = Preferences::GetString(key);
  if (text.isEmpty()) return nullptr;
  try {
    Json stored = Json::parse(text.toStdString());
    // The loaders look up a key by name, which works only on an object. Stored text "null" is
    // refused here too, so a null result means that nothing was stored.
    if (!stored.is_object()) throw FormatError("a stored record must be a JSON object");
    return stored;
  } catch (const Json::exception& error) {
    throw FormatError(error.what());
  }
}

void Store(const QString& key, const Json& record) {
  Preferences::SetString(key, QString::fromStdString(record.dump()));
  Preferences::Save();
}

/// The texts of a stored array; anything else is malformed.
QStringList TextsOf(const Json& array, const auto& text) {
  if (!array.is_array()) throw FormatError("a stored list must be a JSON array");
  QStringList texts;
  try {
    for (const Json& entry : array) texts << text(entry);
  } catch (const Json::exception& error) {
    throw FormatError(error.what());
  }
  return texts;
}

}  // namespace

std::shared_ptr<BufferedEvent> EventBuffer::GetEvent(const QString& eventToken) const {
  // The caller shares the entry with the buffer, so a flag set through the returned pointer is
  // seen by IdleEvents.
  const auto found = std::ranges::find(_bufferedEvents, eventToken, &BufferedEvent::token);
  return found == _bufferedEvents.end() ? nullptr : *found;
}

void EventBuffer::Add(const QString& eventToken) {
  // Duplicates are not checked here; SendEvent looks the token up first.
  _bufferedEvents.push_back(std::make_shared<BufferedEvent>(BufferedEvent{.token = eventToken}));
}

void EventBuffer::RemoveEvent(const QString& eventToken) {
  // An unknown token changes nothing.
  std::erase_if(_bufferedEvents, [&](const auto& entry) { return entry->token == eventToken; });
}

std::vector<std::shared_ptr<BufferedEvent>> EventBuffer::IdleEvents() const {
  std::vector<std::shared_ptr<BufferedEvent>> idle;
  std::ranges::copy_if(_bufferedEvents, std::back_inserter(idle),
                       [](const auto& entry) { return !entry->TransmissionInProgress; });
  return idle;
}

void EventBuffer::Load(const QString& key) {
  const Json stored = StoredObject(key);
  if (stored.is_null()) return;
  // {"bufferedEvents":[{"token":"a"},{"token":"b"}]} yields "a" and "b". A missing list counts as
  // empty, while an entry without a token fails the load.
  const QStringList tokens = TextsOf(stored.value("bufferedEvents", Json::array()),
                                     [](const Json& entry) { return entry.at("token").get<QString>(); });
  _bufferedEvents.clear();
  for (const QString& token : tokens) Add(token);
}

void EventBuffer::Save(const QString& key) const {
  Json entries = Json::array();
  for (const auto& entry : _bufferedEvents) entries.push_back({{"token", entry->token}});
  Store(key, {{"bufferedEvents", entries}});
}

void SentEvents::Load(const QString& key) {
  const Json stored = StoredObject(key);
  if (stored.is_null()) return;
  // Unlike the buffer's entries, these are plain strings, as in {"sentEvents":["a","b"]}.
  _sentEvents =
      TextsOf(stored.value("sentEvents", Json::array()), [](const Json& entry) { return entry.get<QString>(); });
}

void SentEvents::Save(const QString& key) const {
  Json tokens = Json::array();
  for (const QString& token : _sentEvents) tokens.push_back(token);
  Store(key, {{"sentEvents", tokens}});
}
