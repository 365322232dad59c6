/*
 * Moves notifications from a list of those to come into a list of those shown, and keeps both on
 * disk. Construction restores the state and consumes the launch file; from the first scene on, a
 * poll calls DeliverDue, which passes what has fallen due to Show, while ShowPush goes to Show
 * directly. The scheduled list must stay sorted by fire time, since DeliverDue cuts the due
 * entries off its front. Entries are found by an id of the tray's own, not by the app's
 * identifier. Show leaves saving to its callers, and NoteChange tells both the tray's listeners
 * and the device's.
 */
#include "local/device/NotificationTray.h"

#include <QDir>
#include <QFile>

#include <ranges>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "local/device/DeviceFiles.h"
#include "local/device/DevicePanel.h"
#include "local/device/SimulatedDevice.h"

namespace {

constexpr auto kFileName = "/notifications.json";
constexpr auto kLaunchFileName = "/launch.json";

const char* NameOf(NotificationTray::Permission permission) {
  switch (permission) {
    case NotificationTray::Permission::Allowed: return "allowed";
    case NotificationTray::Permission::Denied: return "denied";
    case NotificationTray::Permission::NotAsked: break;
  }
  return "notAsked";
}

// A null, missing or unknown name counts as not asked, so the player can still be asked.
NotificationTray::Permission PermissionNamed(const Json& name) {
  if (name == "allowed") return NotificationTray::Permission::Allowed;
  if (name == "denied") return NotificationTray::Permission::Denied;
  return NotificationTray::Permission::NotAsked;
}

// Gives a null string unless `object` is a JSON object with a string under `key`, so that a
// damaged file yields blanks rather than an exception. The reference is bound to a temporary,
// which lives as long as it does.
QString TextOf(const Json& object, const char* key) {
  const Json& value = object.is_object() ? object.value(key, Json()) : Json();
  return value.is_string() ? value.get<QString>() : QString();
}

Json JsonOf(const PushMessaging::RemoteMessage& message) {
  Json data = Json::object();
  for (const auto& [key, value] : message.data) data[key.toStdString()] = value;
  return {{"messageId", message.messageId}, {"data", std::move(data)}};
}

// Values that are not strings are dropped one by one, and the rest of the message is kept; a
// missing id becomes an empty one.
std::optional<PushMessaging::RemoteMessage> MessageOf(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  PushMessaging::RemoteMessage message{.messageId = TextOf(entry, "messageId")};
  const Json& data = entry.value("data", Json());
  if (data.is_object()) {
    for (const auto& [key, value] : data.items()) {
      if (value.is_string()) message.data[QString::fromStdString(key)] = value.get<QString>();
    }
  }
  return message;
}

Json JsonOf(const NotificationTray::Entry& entry) {
  const auto& shown = entry.notification;
  Json json{{"id", entry.id},
            {"identifier", shown.identifier},
            {"title", shown.title},
            {"text", shown.text},
            {"badge", shown.badge},
            {"data", shown.data},
            {"fireAt", shown.fireTime.toMSecsSinceEpoch()}};
  // Written for a pushed message alone: EntryOf takes the presence of this key as the sign of one.
  if (entry.push) json["push"] = JsonOf(*entry.push);
  return json;
}

// Only the id is indispensable, since taps find their entry by it. Numbers that are missing or of
// another type become 0 and texts blank; a missing "fireAt" therefore reads as the start of 1970.
std::optional<NotificationTray::Entry> EntryOf(const Json& json) {
  if (!json.is_object() || !json.value("id", Json()).is_number_integer()) return std::nullopt;
  const Json& identifier = json.value("identifier", Json());
  const Json& badge = json.value("badge", Json());
  const Json& fireAt = json.value("fireAt", Json());
  NotificationTray::Entry entry{
      .id = json["id"].get<qint64>(),
      .notification = {
          .identifier = identifier.is_number_integer() ? identifier.get<int>() : 0,
          .title = TextOf(json, "title"),
          .text = TextOf(json, "text"),
          .badge = badge.is_number_integer() ? badge.get<int>() : 0,
          .data = TextOf(json, "data"),
          .fireTime = QDateTime::fromMSecsSinceEpoch(fireAt.is_number_integer() ? fireAt.get<qint64>() : 0)}};
  // Looked up only after contains(): on a const object, operator[] must not be given a missing
  // key.
  if (json.contains("push")) entry.push = MessageOf(json["push"]);
  return entry;
}

QVariantMap MapOf(const NotificationTray::Entry& entry, const char* timeFormat) {
  return {{"id", entry.id},
          {"title", entry.notification.title},
          {"text", entry.notification.text},
          {"time", entry.notification.fireTime.toLocalTime().toString(timeFormat)},
          {"isPush", entry.push.has_value()}};
}

}  // namespace

void NotificationTray::RememberPermission(const QString& profile, bool isAllowed) {
  const QString folder = profile + "/device";
  // A profile that has a tray file keeps it whole, whatever permission it holds. The file written
  // below has the permission alone, and Load fills in the rest with defaults.
  if (QFile::exists(folder + kFileName)) return;
  QDir().mkpath(folder);
  DeviceFiles::Write(folder + kFileName, {{"permission", isAllowed ? "allowed" : "denied"}});
}

NotificationTray::NotificationTray(SimulatedDevice& device, QObject* parent)
    : QObject(parent),
      _device(device),
      _file(device.Folder() + kFileName),
      _launchFile(device.Folder() + kLaunchFileName) {
  Load();
  TakeLaunch();
  // The engine's clock runs from the first scene on.
  Application::AfterFirstScene.Subscribe(Owner(this), [this] { PollAsync(); });
}

NotificationTray::~NotificationTray() {
  Owner::End(this);
  // A caller of RequestPermissionAsync may still be waiting; cancelling ends that wait, which no
  // answer can end any more.
  if (_question) _question->SetCancelled();
}

void NotificationTray::SetChannel(const LocalNotifications::Channel& channel) {
  _channel = channel;
  NoteChange();
}

Task<bool> NotificationTray::RequestPermissionAsync() {
  if (_permission != Permission::NotAsked) {
    co_await Wait::NextFrame();
    co_return _permission == Permission::Allowed;
  }
  // Later callers find the question open and wait for the same answer, so the player is asked
  // once.
  if (!_question) {
    DevicePanel::Attach(_device);
    _question.emplace();
    NoteChange();
  }
  // Taken before the wait, because Answer empties _question while this coroutine is suspended.
  const Task<bool> answer = _question->GetTask();
  co_return co_await answer;
}

void NotificationTray::Answer(bool isAllowed) {
  // A second answer finds no question, so a result is set once per question.
  if (!_question) return;
  _permission = isAllowed ? Permission::Allowed : Permission::Denied;
  // The source is copied out and _question emptied first, and the result is set last: whoever it
  // wakes finds the question gone and the new permission in force and saved.
  const TaskSource<bool> question = *_question;
  _question.reset();
  _device.GetJournal().Record("device", {{"notifications", NameOf(_permission)}});
  Save();
  NoteChange();
  question.SetResult(isAllowed);
}

void NotificationTray::Schedule(const LocalNotifications::Notification& notification) {
  // As the phone does: the app's later request for one of its notifications replaces the one still to come.
  std::erase_if(_scheduled,
                [&](const Entry& entry) { return entry.notification.identifier == notification.identifier; });
  // After those of the same time, so that they appear in the order they were scheduled.
  const auto place = std::ranges::upper_bound(_scheduled, notification.fireTime, {},
                                              [](const Entry& entry) { return entry.notification.fireTime; });
  // With 10:00, 10:05 and 10:10 waiting, a new one for 10:05 goes in just before 10:10. It takes a
  // fresh id even when it replaces an entry with the same identifier.
  _scheduled.insert(place, {.id = _nextId++, .notification = notification});
  _device.GetJournal().Record("device", {{"notification", "scheduled"}, {"identifier", notification.identifier}});
  Save();
  NoteChange();
}

void NotificationTray::CancelAllDelivered() {
  // With nothing shown there is no notice to end and nothing to write.
  if (_shown.empty()) return;
  _shown.clear();
  DismissNotice();
  Save();
  NoteChange();
}

void NotificationTray::CancelAllScheduled() {
  if (_scheduled.empty()) return;
  _scheduled.clear();
  Save();
  NoteChange();
}

void NotificationTray::ClearBadge() {
  // The exchange zeroes the badge and tells what it was; a badge already at 0 costs no write.
  if (std::exchange(_badge, 0) == 0) return;
  Save();
  NoteChange();
}

void NotificationTray::ShowPush(const PushMessaging::RemoteMessage& message) {
  // An empty text in the message counts as a missing one and gets the substitute too.
  const auto text = [&](const char* key, const char* otherwise) {
    const auto found = message.data.find(key);
    return found != message.data.end() && !found->second.isEmpty() ? found->second : QString(otherwise);
  };
  Show({.id = _nextId++,
        .notification = {.title = text("title", kPushTitle),
                         .text = text("body", "A message for you"),
                         .fireTime = Time::UtcNow().toLocalTime()},
        .push = message});
  // Show does not save, so that DeliverDue can write once for a whole batch; a single push has to
  // do it here.
  Save();
}

void NotificationTray::Tap(qint64 id) {
  const auto found = FindShown(id);
  if (found == _shown.end()) return;
  // Recorded before the erase, which leaves `found` invalid.
  _device.GetJournal().Record("device", {{"notification", "tapped"}, {"identifier", found->notification.identifier}});
  _shown.erase(found);
  _notice.DismissIfShowing(id);
  Save();
  NoteChange();
  DevicePanel::Close(_device);
  _device.ComeBack();
}

// Leaves a note in the launch file for TakeLaunch of the next process: under "push" for a pushed
// message, under "notification" for one that the app scheduled.
void NotificationTray::RecordOpening(qint64 id) {
  const auto found = FindShown(id);
  if (found == _shown.end()) return;
  const auto& push = found->push;
  const Json launch =
      push ? Json{{"push", JsonOf(*push)}}
           : Json{{"notification",
                   {{"identifier", found->notification.identifier}, {"data", found->notification.data}}}};
  try {
    DeviceFiles::Write(_launchFile, launch);
  } catch (const Error& error) {
    Console::Error(error.Message());
    // Without the note the next process could not know of the tap, so the entry stays in the tray.
    return;
  }
  _device.GetJournal().Record("device", {{"notification", "opened"}, {"identifier", found->notification.identifier}});
  _shown.erase(found);
  _notice.DismissIfShowing(id);
  Save();
  NoteChange();
}

void NotificationTray::RestartFrom(qint64 id) {
  // An entry that is gone, for instance trimmed or cancelled meanwhile, restarts nothing.
  if (FindShown(id) == _shown.end()) return;
  RecordOpening(id);
  _device.RequestRestart();
}

void NotificationTray::DismissNotice() {
  _notice.Dismiss();
}

Task<> NotificationTray::PollAsync() {
  for (;;) {
    // Delivers before the first wait, so what fell due while the app was not running appears
    // without a delay.
    DeliverDue();
    co_await Wait::Seconds(kPollSeconds, TimeBase::Real);
  }
}

void NotificationTray::DeliverDue() {
  const QDateTime now = Time::UtcNow();
  // The first entry still in the future ends the due ones, as the list is sorted. One whose time
  // is exactly `now` is due.
  const auto due =
      std::ranges::find_if(_scheduled, [&](const Entry& entry) { return entry.notification.fireTime > now; });
  // The poll comes here twice a second; leaving now spares a file write each time.
  if (due == _scheduled.begin()) return;
  // Taken out of the list before any is shown: Show emits signals, and a listener that schedules
  // or delivers must not meet these entries again or invalidate the iterators.
  std::vector<Entry> falling(std::make_move_iterator(_scheduled.begin()), std::make_move_iterator(due));
  _scheduled.erase(_scheduled.begin(), due);
  for (Entry& entry : falling) {
    // Only a refusal blocks; while the question is unanswered, entries are shown. A blocked one is
    // gone for good and does not return if the permission changes.
    if (_permission == Permission::Denied) {
      _device.GetJournal().Record("device",
                                  {{"notification", "blocked"}, {"identifier", entry.notification.identifier}});
      continue;
    }
    Show(std::move(entry));
  }
  Save();
  NoteChange();
}

void NotificationTray::Show(Entry entry) {
  // Kept aside because `entry` is moved from before the notice needs its id.
  const qint64 id = entry.id;
  // A badge of 0 means that the notification sets none, so the earlier number stays.
  if (entry.notification.badge > 0) _badge = entry.notification.badge;
  _device.GetJournal().Record("device", {{"notification", "shown"}, {"identifier", entry.notification.identifier}});
  _shown.push_back(std::move(entry));
  // The oldest are at the front: with 51 entries and a limit of 50, the first one goes.
  if (std::ssize(_shown) > kMostShown) _shown.erase(_shown.begin(), _shown.end() - kMostShown);
  NoteChange();
  DevicePanel::Attach(_device);
  _notice.Show(id);
}

std::vector<NotificationTray::Entry>::iterator NotificationTray::FindShown(qint64 id) {
  return std::ranges::find(_shown, id, &Entry::id);
}

QVariantList NotificationTray::Entries() const {
  QVariantList entries;
  // Show appends, so the newest is last in the list and has to be read backwards.
  for (const auto& entry : std::views::reverse(_shown)) entries << MapOf(entry, "HH:mm");
  return entries;
}

QVariantList NotificationTray::ScheduledEntries() const {
  QVariantList entries;
  for (const Entry& entry : _scheduled) entries << MapOf(entry, "ddd d MMM, HH:mm");
  return entries;
}

QString NotificationTray::PermissionText() const {
  switch (_permission) {
    case Permission::Allowed: return "Allowed";
    case Permission::Denied: return "Not allowed";
    case Permission::NotAsked: break;
  }
  return "Not asked yet";
}

QVariantMap NotificationTray::Notice() const {
  // Ids begin at 1, so the notice's 0 for "none" matches no entry. An entry that was trimmed gives
  // an empty map as well.
  const auto found = std::ranges::find(_shown, _notice.Id(), &Entry::id);
  return found == _shown.end() ? QVariantMap() : MapOf(*found, "HH:mm");
}

void NotificationTray::Load() {
  const Json state = DeviceFiles::Read(_file);
  // Anything but an object leaves the members at their defaults, as on a new device.
  if (!state.is_object()) return;
  _permission = PermissionNamed(state.value("permission", Json()));
  _badge = state.value("badge", 0);
  _channel = {.id = TextOf(state.value("channel", Json()), "id"),
              .name = TextOf(state.value("channel", Json()), "name"),
              .description = TextOf(state.value("channel", Json()), "description")};
  const auto read = [&](const char* key, std::vector<Entry>& into) {
    for (const Json& json : state.value(key, Json::array())) {
      // An entry that cannot be read is skipped, and the others still load.
      if (auto entry = EntryOf(json)) into.push_back(std::move(*entry));
    }
  };
  read("scheduled", _scheduled);
  read("shown", _shown);
  for (const auto* entries : {&_scheduled, &_shown}) {
    // New ids must exceed those of both lists, or FindShown could hit the wrong entry: with 4
    // scheduled and 9 shown, the next is 10.
    for (const Entry& entry : *entries) _nextId = std::max(_nextId, entry.id + 1);
  }
}

// Writes the whole state each time, so a failed write is only logged: the lists in memory stay
// right, and the next successful save catches up.
void NotificationTray::Save() const {
  const auto listOf = [](const std::vector<Entry>& entries) {
    Json list = Json::array();
    for (const Entry& entry : entries) list.push_back(JsonOf(entry));
    return list;
  };
  try {
    DeviceFiles::Write(
        _file, {{"permission", NameOf(_permission)},
                {"badge", _badge},
                {"channel", {{"id", _channel.id}, {"name", _channel.name}, {"description", _channel.description}}},
                {"scheduled", listOf(_scheduled)},
                {"shown", listOf(_shown)}});
  } catch (const Error& error) {
    Console::Error(error.Message());
  }
}

void NotificationTray::TakeLaunch() {
  const Json launch = DeviceFiles::Read(_launchFile);
  // Reported to this process alone.
  QFile::remove(_launchFile);
  if (!launch.is_object()) return;
  if (const Json& tapped = launch.value("notification", Json()); tapped.is_object()) {
    const Json& identifier = tapped.value("identifier", Json());
    // An identifier that is missing stays unset here, whereas EntryOf would make it 0.
    _launchedBy.response = LocalNotifications::Response{
        .identifier = identifier.is_number_integer() ? std::optional(identifier.get<int>()) : std::nullopt,
        .data = TextOf(tapped, "data")};
  }
  if (launch.contains("push")) _launchedBy.push = MessageOf(launch["push"]);
}

void NotificationTray::NoteChange() {
  emit changed();
  _device.NoteChange();
}

#include "moc_NotificationTray.cpp"
