/*
 * Plays the phone around the app: the other apps and wallets on it, its browsers, its connection,
 * and which of them is in front. LeaveFor, ComeBack, Cover and Uncover first note whether the app
 * is in front, then change the state and call FollowFront, which pauses or resumes the app only if
 * the answer has changed. What must last is one JSON object, read at construction and written back
 * by SaveState; apps that it lists as installed are reopened when they are added.
 */
#include "local/device/SimulatedDevice.h"

#include <QDir>
#include <QUuid>

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "local/device/DeviceFiles.h"
#include "local/device/DevicePanel.h"

namespace {

/// The maker's other apps that a new device knows of, none of them installed.
const SisterApp::Facts kMakersApps[] = {
    {.bundleId = "com.tembrix.keltrummahjong", .name = "Keltrum Mahjong", .providerVersionCode = 3},
};

/// Invented wallets, of no real maker.
const WalletApp::Facts kWallets[] = {
    {.walletId = "voltpurse",
     .name = "Voltpurse",
     .packageName = "app.voltpurse",
     .prefixes = {"voltpurse:", "lightning:"}},
    {.walletId = "sparkfly", .name = "Sparkfly", .packageName = "io.sparkfly.wallet", .prefixes = {"lightning:"}},
    {.walletId = "emberln",
     .name = "Ember",
     .packageName = "com.emberln.wallet",
     .prefixes = {"emberln://pay?lnurl=", "lightning:"}},
};

// The folder is made first, so that later writes have a place to go. Anything but an object is
// replaced by an empty one, on which each lookup gives its default.
Json OpenState(const QString& folder) {
  QDir().mkpath(folder);
  const Json state = DeviceFiles::Read(folder + "/device.json");
  return state.is_object() ? state : Json::object();
}

QString NewId() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

}  // namespace

SimulatedDevice::SimulatedDevice(const QString& profile, Journal& journal)
    : _folder(profile + "/device"),
      _journal(journal),
      _state(OpenState(_folder)),
      _isOnline(_state.value("online", true)),
      _exits(_folder) {
  for (const auto& facts : kMakersApps) AddSisterApp(facts);
  const Json installed = _state.value("wallets", Json::array());
  for (const auto& facts : kWallets) {
    auto& wallet = *_wallets.emplace_back(std::make_unique<WalletApp>(facts, *this));
    // The saved list holds ids alone; the facts of a wallet come from the table above, so an id
    // without an entry there is ignored.
    if (std::ranges::find(installed, Json(wallet.WalletId())) != installed.end()) wallet.Reopen();
  }
}

SimulatedDevice::~SimulatedDevice() {
  Owner::End(this);
}

QString SimulatedDevice::OwnBundleId() const {
  return Application::Identifier();
}

QString SimulatedDevice::OwnEnvironmentName() const {
  return EnumName(EnvironmentHelper::Environment());
}

AppStore& SimulatedDevice::OwnStore() {
  // Made at the first call and kept, in a file named after the app's own bundle id.
  if (!_ownStore) _ownStore = std::make_unique<AppStore>(_folder + "/" + OwnBundleId() + ".json");
  return *_ownStore;
}

SisterApp* SimulatedDevice::Sister(const QString& bundleId) const {
  const auto found = std::ranges::find(_sisterApps, bundleId, &SisterApp::BundleId);
  return found == _sisterApps.end() ? nullptr : found->get();
}

SisterApp& SimulatedDevice::AddSisterApp(SisterApp::Facts facts) {
  // Each app is held by pointer, so the reference returned here stays valid when more apps are
  // added.
  auto& app = *_sisterApps.emplace_back(std::make_unique<SisterApp>(std::move(facts), *this));
  const Json installed = _state.value("installed", Json::array());
  if (std::ranges::find(installed, Json(app.BundleId())) != installed.end()) app.Reopen();
  emit appsChanged();
  return app;
}

void SimulatedDevice::SetAccountFactory(AccountFactory factory) {
  _accountFactory = std::move(factory);
  NoteChange();
}

std::unique_ptr<SisterAppAccount> SimulatedDevice::MakeAccount(const QString& bundleId, const QString& folder) const {
  // Null until a factory is set, so callers must be ready for an app without an account.
  return _accountFactory ? _accountFactory(bundleId, folder) : nullptr;
}

void SimulatedDevice::SetOnline(bool isOnline) {
  // The exchange returns the old value; setting the same one again leaves no record and writes
  // nothing.
  if (std::exchange(_isOnline, isOnline) == isOnline) return;
  Record("online", isOnline);
  SaveState();
  NoteChange();
}

void SimulatedDevice::GoHome() {
  // Going home from another app still counts, because then _frontApp is not empty. Only a second
  // press on the home screen itself is ignored.
  if (_isHome && _frontApp.isEmpty()) return;
  Record("home", true);
  // Raised before LeaveFor, so listeners hear of it before this step pauses the app.
  Console::Guarded([this] { WentHome.Raise(); });
  LeaveFor({});
}

void SimulatedDevice::Launch(SisterApp& app) {
  _journal.Record("device", {{"launched", app.BundleId()}});
  LeaveFor(app.Name());
}

void SimulatedDevice::OpenInBrowser(const QUrl& url) {
  _browser.Open(url, {}, true);
  LeaveFor("Browser");
}

WalletApp* SimulatedDevice::WalletOf(const QString& packageName) const {
  const auto found = std::ranges::find(_wallets, packageName, &WalletApp::PackageName);
  return found == _wallets.end() ? nullptr : found->get();
}

void SimulatedDevice::Open(WalletApp& wallet) {
  _journal.Record("device", {{"launched", wallet.PackageName()}});
  LeaveFor(wallet.Name());
}

void SimulatedDevice::ViewLink(const QString& link, const QString& packageName) {
  const auto takes = [&](const std::unique_ptr<WalletApp>& wallet) {
    return wallet->IsInstalled() && wallet->Takes(link) &&
           (packageName.isEmpty() || wallet->PackageName() == packageName);
  };
  // Without a package name, the first installed wallet that takes the link gets it, in the order
  // of the table.
  const auto found = std::ranges::find_if(_wallets, takes);
  // Both refusals are thrown within the call, so the caller learns of them at once; only the
  // delivery comes later.
  if (found == _wallets.end()) {
    throw Error("No app takes the link" + (packageName.isEmpty() ? QString() : " in " + packageName));
  }
  WalletApp& wallet = **found;
  if (wallet.knobs.refusesLinks) throw Error(wallet.Name() + " is not answering");
  // The link lives in this call alone until the wallet has it.
  Later(0, [this, wallet = QPointer(&wallet), link] {
    // The wallet may have been destroyed or uninstalled since the call, and the link is then
    // dropped.
    if (!wallet || !wallet->IsInstalled()) return;
    DevicePanel::Attach(*this);
    wallet->Receive(link);
    Open(*wallet);
  });
}

void SimulatedDevice::SendPush(const PushMessaging::RemoteMessage& message) {
  _tray.ShowPush(message);
  PushSent.Raise(message);
}

void SimulatedDevice::RequestRestart() {
  // Set before Quit, so that it can be read once the app has ended, to tell a restart from a plain
  // exit.
  _wantsRestart = true;
  _journal.Record("device", {{"restart", true}});
  Application::Quit();
}

void SimulatedDevice::SetWebServer(const QUrl& server, const QString& mailboxKey) {
  _inAppBrowser.SetServer(server);
  _browser.SetServer(server);
  _mailbox.SetServer(server, mailboxKey);
}

// An empty `frontApp` stands for the home screen itself. _isHome is true in both cases: it says
// that the app was left, not that the home screen is what shows.
void SimulatedDevice::LeaveFor(const QString& frontApp) {
  const bool wasInFront = IsAppInFront();
  _frontApp = frontApp;
  _isHome = true;
  NoteChange();
  FollowFront(wasInFront);
}

void SimulatedDevice::ComeBack() {
  const bool wasInFront = IsAppInFront();
  // Coming back without having left does nothing, as when an entry is tapped while the app is in
  // front.
  if (!std::exchange(_isHome, false)) return;
  _frontApp.clear();
  Record("home", false);
  NoteChange();
  FollowFront(wasInFront);
}

void SimulatedDevice::Cover() {
  const bool wasInFront = IsAppInFront();
  // Counted, not flagged: two covers that overlap need two calls of Uncover before the count is 0
  // again.
  ++_covers;
  FollowFront(wasInFront);
}

void SimulatedDevice::Uncover() {
  // Keeps the count from going below 0, where a later Cover would bring it to 0 and hide nothing.
  if (_covers == 0) return;
  const bool wasInFront = IsAppInFront();
  --_covers;
  FollowFront(wasInFront);
}

void SimulatedDevice::FollowFront(bool wasInFront) {
  // A change that makes no difference stops here: a cover laid while the player is in another app
  // must not pause the app a second time.
  if (IsAppInFront() == wasInFront) return;
  if (wasInFront) {
    // Focus goes before the pause and returns after it ends, so the two directions mirror each
    // other.
    Application::SetFocus(false);
    Application::SetPaused(true);
  } else {
    Application::SetPaused(false);
    Application::SetFocus(true);
  }
}

QString SimulatedDevice::AdvertisingId() {
  return IdNamed("advertisingId");
}

QString SimulatedDevice::AppSetId() {
  return IdNamed("appSetId");
}

QString SimulatedDevice::IdNamed(const char* key) {
  // Made at the first request and saved at once, so the same id is given from then on, also after
  // a restart.
  if (!_state.contains(key)) {
    _state[key] = NewId();
    SaveState();
  }
  return _state[key].get<QString>();
}

void SimulatedDevice::Later(double seconds, std::function<void()> work) {
  RunLater(seconds, std::move(work));
}

// `work` is taken by value, so it lives in the coroutine until the wait is over. Even 0 seconds
// passes through the wait.
Task<> SimulatedDevice::RunLater(double seconds, std::function<void()> work) {
  co_await Wait::Seconds(seconds, TimeBase::Real);
  work();
}

void SimulatedDevice::NoteChange() {
  emit changed();
}

void SimulatedDevice::SaveState() {
  // Changes only these three keys in place, so that the ids made by IdNamed stay in the file.
  _state["online"] = _isOnline;
  Json installed = Json::array();
  for (const auto& app : _sisterApps) {
    if (app->IsInstalled()) installed.push_back(app->BundleId());
  }
  _state["installed"] = installed;
  Json wallets = Json::array();
  for (const auto& wallet : _wallets) {
    if (wallet->IsInstalled()) wallets.push_back(wallet->WalletId());
  }
  _state["wallets"] = wallets;
  try {
    DeviceFiles::Write(_folder + "/device.json", _state);
  } catch (const Error& error) {
    // A failed write is logged and not passed on: the device goes on with its state in memory, and
    // the next save writes all of it again.
    Console::Error(error.Message());
  }
}

void SimulatedDevice::Record(const char* what, bool isOn) {
  _journal.Record("device", {{what, isOn}});
}

#include "moc_SimulatedDevice.cpp"
