/*
 * Polls the server for mail, keeps it in a file and offers it to the phone's panel. After the
 * first scene PollAsync calls FetchAsync again and again, and Take adds what is new, saves, emits
 * changed and shows a notice. _cursor, the id of the last mail taken, and _sinceMs, the moment the
 * phone began to listen, go with each request and are stored beside the mails, so a restart
 * carries on from there. _openId names the mail being read, with 0 for none.
 */
#include "local/device/DeviceMailbox.h"

#include <ranges>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "local/backend/ServerLink.h"
#include "local/device/DeviceFiles.h"
#include "local/device/DevicePanel.h"
#include "local/device/SimulatedDevice.h"

namespace {

constexpr auto kPath = "/device/mailbox";

QVariantMap MapOf(const DeviceMailbox::Mail& mail) {
  return {{"id", mail.id},
          {"subject", mail.subject},
          {"to", mail.to},
          {"text", mail.text},
          {"code", mail.code},
          {"link", mail.link},
          {"time", QDateTime::fromMSecsSinceEpoch(mail.sentAtMs).toString("HH:mm")},
          {"isUnread", mail.isUnread}};
}

Json JsonOf(const DeviceMailbox::Mail& mail) {
  return {{"id", mail.id},     {"sentAt", mail.sentAtMs}, {"to", mail.to},
          {"kind", mail.kind}, {"subject", mail.subject}, {"text", mail.text},
          {"code", mail.code}, {"link", mail.link},       {"isUnread", mail.isUnread}};
}

/// Null for an entry that is not a mail.
std::optional<DeviceMailbox::Mail> MailOf(const Json& entry) {
  // The id alone is required, because the cursor and each lookup depend on it. Missing texts
  // become empty and a missing time becomes 0.
  if (!entry.is_object() || !entry.value("id", Json()).is_number_integer()) return std::nullopt;
  const auto text = [&](const char* key) {
    const Json& value = entry.value(key, Json());
    return value.is_string() ? value.get<QString>() : QString();
  };
  const Json& sentAt = entry.value("sentAt", Json());
  return DeviceMailbox::Mail{.id = entry["id"].get<qint64>(),
                             .sentAtMs = sentAt.is_number_integer() ? sentAt.get<qint64>() : 0,
                             .to = text("to"),
                             .kind = text("kind"),
                             .subject = text("subject"),
                             .text = text("text"),
                             .code = text("code"),
                             .link = text("link"),
                             .isUnread = entry.value("isUnread", true)};
}

}  // namespace

DeviceMailbox::DeviceMailbox(SimulatedDevice& device, QObject* parent)
    : QObject(parent), _device(device), _file(device.Folder() + "/mailbox.json") {
  Load();
}

DeviceMailbox::~DeviceMailbox() {
  Owner::End(this);
}

void DeviceMailbox::SetServer(const QUrl& server, const QString& key) {
  _link = std::make_unique<ServerLink>(server);
  _key = key;
  // The engine's clock runs from the first scene on.
  Application::AfterFirstScene.Subscribe(Owner(this), [this] { PollAsync(); });
}

QVariantList DeviceMailbox::Mails() const {
  QVariantList mails;
  // Stored in order of arrival, shown newest first.
  for (const auto& mail : std::views::reverse(_mails)) mails << MapOf(mail);
  return mails;
}

int DeviceMailbox::UnreadCount() const {
  return static_cast<int>(std::ranges::count_if(_mails, &Mail::isUnread));
}

QVariantMap DeviceMailbox::OpenMail() const {
  const Mail* mail = Find(_openId);
  return mail ? MapOf(*mail) : QVariantMap();
}

QVariantMap DeviceMailbox::Notice() const {
  const Mail* mail = Find(_notice.Id());
  return mail ? MapOf(*mail) : QVariantMap();
}

void DeviceMailbox::Open(qint64 id) {
  const auto found = std::ranges::find(_mails, id, &Mail::id);
  // An id that is no longer kept changes nothing, and a mail open at the time stays open.
  if (found == _mails.end()) return;
  _openId = id;
  found->isUnread = false;
  _notice.DismissIfShowing(id);
  Save();
  emit changed();
}

void DeviceMailbox::CloseMail() {
  if (std::exchange(_openId, 0) != 0) emit changed();
}

void DeviceMailbox::CopyCode() {
  const Mail* mail = Find(_openId);
  if (!mail || mail->code.isEmpty()) return;
  try {
    _device.Clipboard().SetText(mail->code);
  } catch (const Error& error) {
    // A refused copy is only logged, and the mail stays open for another try.
    Console::Warning(error.Message());
  }
}

void DeviceMailbox::FollowLink() {
  const Mail* mail = Find(_openId);
  if (!mail || mail->link.isEmpty()) return;
  // Copied out before CloseMail announces its change, so the steps below no longer need the
  // pointer into _mails.
  const QUrl link(mail->link);
  CloseMail();
  DevicePanel::Close(_device);
  _device.OpenInBrowser(link);
}

void DeviceMailbox::OpenNotice() {
  // Read before the dismissal, after which the notice may no longer name its mail.
  const qint64 id = _notice.Id();
  DismissNotice();
  DevicePanel::Open(_device);
  Open(id);
}

void DeviceMailbox::DismissNotice() {
  _notice.Dismiss();
}

Task<> DeviceMailbox::PollAsync() {
  for (;;) {
    co_await FetchAsync();
    // The pause starts when a fetch has ended, so fetches of this loop never overlap and each one
    // sends the cursor that the last one left.
    co_await Wait::Seconds(kPollSeconds, TimeBase::Real);
  }
}

Task<> DeviceMailbox::FetchAsync() {
  if (!_link) co_return;
  if (_sinceMs == 0) {
    // A new phone gets the mail that is sent from now on.
    _sinceMs = Time::UtcNow().toMSecsSinceEpoch();
    // Saved before the first request, so that a restart keeps the same starting moment even if no
    // mail has come yet.
    Save();
  }
  const ServerLink::Answer answer = co_await _link->PostAsync(kPath, {{"after", _cursor}, {"since", _sinceMs}}, _key);
  // Offline, a server that keeps no mail, or one that has another key: the mailbox stays as it is.
  if (!answer.Succeeded()) co_return;
  Take(answer.body.value("mails", Json::array()));
}

void DeviceMailbox::Take(const Json& arrived) {
  if (!arrived.is_array()) return;
  qint64 newest = 0;
  for (const Json& entry : arrived) {
    const auto mail = MailOf(entry);
    // Entries must come in ascending order of id. With the cursor at 7, the ids 6, 8, 9 add 8 and
    // 9 and leave it at 9; in the order 9, 8 the 8 would be skipped.
    if (!mail || mail->id <= _cursor) continue;
    _cursor = newest = mail->id;
    _mails.push_back(*mail);
    _device.GetJournal().Record("device", {{"mail", mail->kind}});
  }
  // Without a new mail nothing is written or announced, which spares the file on quiet polls.
  if (newest == 0) return;
  // The oldest mails go first. If the open one is among them, Find returns null and OpenMail gives
  // an empty map.
  if (std::ssize(_mails) > kMostKept) _mails.erase(_mails.begin(), _mails.end() - kMostKept);
  Save();
  emit changed();
  DevicePanel::Attach(_device);
  // Several mails that arrive together raise one notice, for the last of them.
  _notice.Show(newest);
}

const DeviceMailbox::Mail* DeviceMailbox::Find(qint64 id) const {
  const auto found = std::ranges::find(_mails, id, &Mail::id);
  return found == _mails.end() ? nullptr : &*found;
}

void DeviceMailbox::Load() {
  const Json state = DeviceFiles::Read(_file);
  // Without a usable file both numbers stay 0, which makes FetchAsync treat the phone as new.
  if (!state.is_object()) return;
  _cursor = state.value("cursor", qint64(0));
  _sinceMs = state.value("since", qint64(0));
  for (const Json& entry : state.value("mails", Json::array())) {
    if (auto mail = MailOf(entry)) _mails.push_back(std::move(*mail));
  }
}

void DeviceMailbox::Save() const {
  Json mails = Json::array();
  for (const Mail& mail : _mails) mails.push_back(JsonOf(mail));
  try {
    DeviceFiles::Write(_file, {{"cursor", _cursor}, {"since", _sinceMs}, {"mails", std::move(mails)}});
  } catch (const Error& error) {
    // Reported and not thrown on, since an exception from here would leave Take and end the
    // polling loop.
    Console::Error(error.Message());
  }
}

#include "moc_DeviceMailbox.cpp"
