#include "backend/shared_sign_in/SharedSignIn.h"

#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "data/android/ZorvoPreferences.h"
#include "data/android/ZorvoShareServiceConnection.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/time/SimpleProfile.h"

namespace SharedSignIn {
namespace {

using Key = CrashReportKeys::Key;
using Item = ZorvoPreferences::StringItem;
using Connection = ZorvoShareServiceConnection;

constexpr auto kUidKey = "sharedSignInUid";
constexpr auto kTimeKey = "sharedSignInTs";
constexpr auto kUnknownEnvironment = "UNKNOWN";
constexpr double kSignOutTimeoutSeconds = 15;

/// The standard account that one of the maker's apps recorded.
struct SharedSignInAccount {
  QString Uid;
  QString SourceBundleId;
  QDateTime Timestamp;

  QString ToString() const {
    return Format("SharedSignInAccount: {0}/{1} ({2})", SourceBundleId, Uid.isEmpty() ? QString("none") : Uid,
                  Timestamp.toString("MM/dd/yyyy HH:mm:ss"));
  }
};
using Accounts = std::vector<SharedSignInAccount>;

struct State {
  bool isAttemptInProgress = false;
  bool shouldAttemptOnAppFocus = false;
};

State& S() {
  static State state;
  return state;
}

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get("SharedSignIn");
  return log;
}

QDateTime Epoch() {
  return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

/// ISO 8601 in UTC with seven digits of fractions, as all the maker's apps write it.
QString Stamp(const QDateTime& time) {
  return time.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000Z";
}

/// A time without a zone is taken as UTC. The epoch stands for one that cannot be read.
QDateTime ParseTime(const QString& text) {
  QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!time.isValid()) time = QDateTime::fromString(text, "MM/dd/yyyy HH:mm:ss");
  if (!time.isValid()) return Epoch();
  if (time.timeSpec() == Qt::LocalTime) time.setTimeSpec(Qt::UTC);
  return time.toUTC();
}

bool HasSameOrUnknownEnvironment(const Item& item) {
  return item.EnvironmentName == EnumName(EnvironmentHelper::Environment()) ||
         item.EnvironmentName == kUnknownEnvironment;
}

bool IsOwnApp(const QString& bundleId) {
  return bundleId.toLower() == Application::Identifier().toLower();
}

QString Listed(const Accounts& accounts, const QString& separator) {
  QStringList texts;
  for (const auto& account : accounts) texts << account.ToString();
  return texts.join(separator);
}

Task<> RecordStandardAccount(Auth::IProxyUser* user) {
  const QString uid = co_await TaskExtensions::MeasureTime(user->GetUidAsync(), "get uid");
  Log().LogVerbose("tracking signed in uid " + uid);
  ZorvoPreferences::WriteStringSolo(kUidKey, uid);
  ZorvoPreferences::WriteStringSolo(kTimeKey, Stamp(Time::UtcNow()));
}

/// An identity handler. A failure is not caught: the next change records again.
void TrackStandardAccountSignIn(Auth::IProxyUser& user) {
  if (!user.IsLimitedAccount()) return void(RecordStandardAccount(&user));
  Log().LogVerbose("clearing shared sign in tracking");
  ZorvoPreferences::DeleteKeySolo(kUidKey);
  ZorvoPreferences::DeleteKeySolo(kTimeKey);
}

/// The records of the maker's apps of this environment, in the order of the read across apps.
Task<Accounts> RetrieveAvailableAccounts() {
  std::map<QString, QDateTime> times;
  for (const Item& item : ZorvoPreferences::ReadString(kTimeKey, "")) {
    if (HasSameOrUnknownEnvironment(item)) times[item.BundleId] = ParseTime(item.Value);
  }
  co_await Wait::NextFrame();

  Accounts accounts;
  for (const Item& item : ZorvoPreferences::ReadString(kUidKey, "")) {
    if (!HasSameOrUnknownEnvironment(item)) continue;
    const auto time = times.find(item.BundleId);
    SharedSignInAccount account{item.Value, item.BundleId, time == times.end() ? Epoch() : time->second};
    if (!account.Uid.isEmpty() && !account.SourceBundleId.isEmpty() && account.Timestamp != Epoch()) {
      accounts.push_back(std::move(account));
    }
  }
  co_return accounts;
}

/// Newest first.
Task<Accounts> RetrieveRemoteSignedInAccountsMostRecentAsync(bool excludeSelf, bool excludeLimited) {
  CrashReportKeys::Push(Key::SharedSignInState, "retrieve_accounts");
  const Registration pop([] { CrashReportKeys::Pop(Key::SharedSignInState); });

  // Equal times keep their order.
  std::multimap<QDateTime, SharedSignInAccount, std::greater<>> newestFirst;
  for (auto& account :
       co_await TaskExtensions::MeasureTime(RetrieveAvailableAccounts(), "retrieve available accounts")) {
    newestFirst.emplace(account.Timestamp, std::move(account));
  }
  Accounts accounts;
  for (auto& [time, account] : newestFirst) accounts.push_back(std::move(account));
  if (EnvironmentHelper::IsStaging()) {
    Log().LogVerbose(Format("found {0} available accounts: {1}", accounts.size(), Listed(accounts, ", ")));
  }
  if (excludeLimited) {
    std::erase_if(accounts, [](const auto& account) { return Auth::HasLimitedAccountSuffix(account.Uid); });
    if (EnvironmentHelper::IsStaging()) Log().LogVerbose("filtered out limited accounts: " + Listed(accounts, ", "));
  }
  if (excludeSelf) {
    std::erase_if(accounts, [](const auto& account) {
      return account.Uid.isEmpty() || IsOwnApp(account.SourceBundleId) || Auth::HasLimitedAccountSuffix(account.Uid);
    });
  }
  co_return accounts;
}

/// True when the candidate's app gave a token that signed this app into a standard account.
Task<bool> SignInWith(SharedSignInAccount candidate, CancellationToken cancelToken) {
  const QString& bundleId = candidate.SourceBundleId;
  std::shared_ptr<Connection> connection;
  try {
    Log().Log("establishing connection to " + bundleId);
    CrashReportKeys::Set(Key::SharedSignInState, "service_connection");
    connection = co_await Connection::Bind(bundleId, cancelToken);
    CrashReportKeys::Unset(Key::SharedSignInState);
    Log().LogVerbose("Successfully established connection");

    CrashReportKeys::Set(Key::SharedSignInState, "request_token");
    const auto answer = co_await connection->RequestCustomTokenAsync(cancelToken);
    CrashReportKeys::Unset(Key::SharedSignInState);
    if (answer->GetStatus() == Connection::CustomTokenResultStatusCode::Failure) {
      Log().LogError("failed to retrieve " + bundleId + " token: " + answer->Error());
      connection->Dispose();
      co_return false;
    }

    Log().Log("successfully retrieved token from " + answer->PackageName() + "; attempting sign in");
    CrashReportKeys::Set(Key::SharedSignInState, "sign_in");
    co_await Auth::SignInWithCustomTokenAsync(answer->CustomAuthToken(), false, false);
    CrashReportKeys::Unset(Key::SharedSignInState);
    connection->Dispose();
    if (Auth::User().IsLimitedAccount()) {
      Log().LogError("sign in attempt for target " + bundleId + " and result " + answer->Uid() + " failed!");
      co_return false;
    }
    Log().Log("successfully signed in to " + answer->Uid() + " using shared sign in");
    co_return true;
  } catch (...) {
    CrashReportKeys::Unset(Key::SharedSignInState);
    Log().LogError("failed to sign in to " + candidate.Uid + " from " + bundleId + ": " +
                   MessageOf(std::current_exception()));
    if (connection) connection->Dispose();
    co_return false;
  }
}

Task<bool> AttemptSharedSignInAndroid(CancellationToken cancelToken) {
  ThreadDetect::ThrowIfNotMainThread();
  const Accounts candidates = co_await RetrieveRemoteSignedInAccountsMostRecentAsync(true, true);
  Log().LogVerbose(
      Format("found {0} possible targets to sign in with: {1}", candidates.size(), Listed(candidates, ",")));
  for (const auto& candidate : candidates) {
    if (co_await SignInWith(candidate, cancelToken)) co_return true;
  }
  if (candidates.empty()) Log().LogWarning("no other target accounts found to sign in with");
  co_return false;
}

Task<bool> SignOutOfAccountAsync(QString bundleId, CancellationToken cancelToken) {
  using Status = Connection::SignOutResultStatusCode;
  // Disposed with this frame, however the sign-out ends.
  const auto connection = co_await Connection::Bind(bundleId, cancelToken);
  Log().LogVerbose("Successfully established connection to " + bundleId);
  const auto answer = co_await connection->SignOutAsync(cancelToken);
  switch (answer->GetStatus()) {
    case Status::SignedOutStandard:
      Log().LogVerbose("successfully signed out of " + bundleId + " (standard) " + answer->Uid());
      co_return true;
    case Status::SignedOutLimited:
      Log().LogVerbose("successfully signed out of " + bundleId + " (limited) " + answer->Uid());
      co_return true;
    case Status::Complete: Log().LogVerbose(bundleId + ": not signed in, nothing to do"); co_return true;
    case Status::Failed: Log().LogError("failed to sign out of " + bundleId + ": " + answer->Error()); co_return false;
    default: Log().LogError(Format("unexpected sign out result: {0}", EnumName(answer->GetStatus()))); co_return false;
  }
}

}  // namespace

void Initialize() {
  if (!EnvironmentHelper::IsSharedSignInEnabled()) {
    throw InvalidOperationError("Shared sign in is not enabled on this platform");
  }
  Auth::IdentityChangedImmediate(Owner::App(), TrackStandardAccountSignIn);
}

Task<bool> AttemptSharedSignInTask(CancellationSource cts) {
  if (S().isAttemptInProgress) {
    Console::Error(
        "AttemptSharedSignInTask called while another attempt is in progress. Allowing it to continue, but we should "
        "handle this case better.");
  }
  if (!EnvironmentHelper::IsSharedSignInEnabled()) {
    if (Application::Build().isDebug) throw InvalidOperationError("Shared sign in is not enabled on this platform");
    co_return false;
  }
  S().isAttemptInProgress = true;
  const Registration done([] { S().isAttemptInProgress = false; });
  co_return co_await AttemptSharedSignInAndroid(cts.Token());
}

Task<> SignOutOtherAccountsAsync(QString newUid) {
  if (!Auth::User().IsAuthenticated()) co_return;
  Accounts targets = co_await RetrieveAvailableAccounts();
  std::erase_if(targets,
                [&](const auto& account) { return account.Uid == newUid || IsOwnApp(account.SourceBundleId); });
  if (targets.empty()) {
    Log().LogVerbose("no other accounts to sign out of after successful shared sign in");
    co_return;
  }
  Log().LogVerbose("Signing out of other accounts after successful shared sign in: " + Listed(targets, ", "));

  CancellationSource timeout;
  timeout.CancelAfter(kSignOutTimeoutSeconds);
  const auto timing = SimpleProfile::Create("sign out other accounts", Log());
  std::vector<Task<bool>> signOuts;
  for (const auto& target : targets) {
    signOuts.push_back(TaskExtensions::MeasureTime(SignOutOfAccountAsync(target.SourceBundleId, timeout.Token()),
                                                   "sign out " + target.SourceBundleId));
  }
  CrashReportKeys::Set(Key::SharedSignInState, "signing out other accounts");
  const Task<> all = co_await Tasks::WhenAll(signOuts).Settled();
  CrashReportKeys::Unset(Key::SharedSignInState);

  const auto returnedTrue = [](const Task<bool>& signOut) { return signOut.Succeeded() && signOut.Result(); };
  if (std::ranges::all_of(signOuts, returnedTrue)) {
    Log().Log("successfully signed out of other accounts after shared sign in");
  } else {
    for (size_t i = 0; i < targets.size(); ++i) {
      if (!signOuts[i].Succeeded()) continue;
      const QString line = targets[i].SourceBundleId + " sign out of " + targets[i].Uid;
      returnedTrue(signOuts[i]) ? Log().Log(line + " successful") : Log().LogError(line + " was not successful");
    }
  }
  if (!all.Succeeded()) {
    Log().LogError("failed to sign out of one or more other accounts after shared sign in: " +
                   MessageOf(all.Failure()));
  }
}

void EnableAttemptOnAppFocus(bool isEnabled) {
  if (std::exchange(S().shouldAttemptOnAppFocus, isEnabled) == isEnabled) return;
  Log().LogVerbose(QString("shared sign in focus events ") + (isEnabled ? "enabled" : "disabled"));
}

bool ShouldAttemptOnAppFocus() {
  return S().shouldAttemptOnAppFocus;
}

bool WillAttemptSharedSignInOnFocus() {
  const Auth::IProxyUser& user = Auth::User();
  return EnvironmentHelper::IsSharedSignInEnabled() && Auth::IsReady() &&
         (user.IsLimitedAccount() || !user.IsAuthenticated()) && S().shouldAttemptOnAppFocus;
}

bool IsSharedSignInAttemptInProgress() {
  return S().isAttemptInProgress;
}

}  // namespace SharedSignIn
