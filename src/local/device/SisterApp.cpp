#include "local/device/SisterApp.h"

#include <QDir>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/time/Time.h"
#include "local/device/SimulatedDevice.h"

namespace {

/// Seven digits of fractions, as the maker's apps write the time.
QString Stamp(const QDateTime& time) {
  return time.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000Z";
}

}  // namespace

SisterApp::SisterApp(Facts appFacts, SimulatedDevice& device) : facts(std::move(appFacts)), _device(device) {}

void SisterApp::SetInstalled(bool isInstalled) {
  if (isInstalled == IsInstalled()) return;
  if (isInstalled) {
    Reopen();
  } else {
    _account.reset();
    _store->Erase();
    _store.reset();
    QDir(Folder()).removeRecursively();
    _signInError.clear();
  }
  _device.GetJournal().Record("device", {{"app", BundleId()}, {"installed", isInstalled}});
  _device.SaveState();
  NoteChange();
}

void SisterApp::Reopen() {
  QDir().mkpath(Folder());
  _store = std::make_unique<AppStore>(Folder() + ".json");
}

AppStore& SisterApp::Store() {
  if (!_store) throw InvalidOperationError(Format("{0} is not installed", BundleId()));
  return *_store;
}

std::shared_ptr<SisterAppAccount> SisterApp::Account() {
  if (!_account && IsInstalled() && _device.HasAccounts()) _account = _device.MakeAccount(BundleId(), Folder());
  return _account;
}

bool SisterApp::IsSignedIn() {
  return Account() && !Account()->Uid().isEmpty();
}

bool SisterApp::CanChangeAccount() {
  return Account() && !_isSigningIn;
}

QString SisterApp::AccountText() {
  if (!IsInstalled()) return "Not installed";
  if (!Account()) return "Accounts need the local server";
  if (_isSigningIn) return "Signing in…";
  if (!_signInError.isEmpty()) return "Could not sign in: " + _signInError;
  if (!IsSignedIn()) return "Signed out";
  return Format("Signed in as {0}{1}", Account()->Uid(), Account()->IsLimitedAccount() ? " (guest)" : "");
}

Task<> SisterApp::SignInAsync() {
  const std::shared_ptr<SisterAppAccount> account = Account();
  if (!account) throw InvalidOperationError(Format("{0} has no account to sign in", BundleId()));
  _isSigningIn = true;
  _signInError.clear();
  NoteChange();
  const auto signIn = co_await account->SignInToNewStandardAccountAsync().Settled();
  _isSigningIn = false;
  if (signIn.Succeeded())
    RecordAccount();
  else
    _signInError = MessageOf(signIn.Failure());
  NoteChange();
  signIn.Result();
}

void SisterApp::SignOut() {
  if (!IsSignedIn()) return;
  Account()->SignOut();
  RecordAccount();
  NoteChange();
}

void SisterApp::ToggleSignedIn() {
  if (!CanChangeAccount()) return;
  if (IsSignedIn()) return SignOut();
  // Its outcome shows in the account's text.
  SignInAsync().OnFinished(this, [](const Task<>&) {});
}

QString SisterApp::Folder() const {
  return _device.Folder() + "/" + BundleId();
}

void SisterApp::RecordAccount() {
  if (!IsInstalled()) return;
  if (IsSignedIn() && !Account()->IsLimitedAccount()) {
    Store().Write(kSignedInUidKey, Account()->Uid());
    Store().Write(kSignedInTimeKey, Stamp(Time::UtcNow()));
  } else {
    Store().Delete(kSignedInUidKey);
    Store().Delete(kSignedInTimeKey);
  }
}

void SisterApp::NoteChange() {
  emit changed();
  _device.NoteChange();
}

#include "moc_SisterApp.cpp"
