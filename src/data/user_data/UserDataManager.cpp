/*
 * Keeps the signed-in player's reward configuration, cash-out configuration and last game result
 * by calling cloud functions, and raises events with what arrived. Wins, losses and rewards go to
 * a policy, whose default sends a level report. The answer to that report also carries a reward
 * configuration, so reports and plain updates fill the same cache, and an unforced update may join
 * either pending call. Each request compares the current user with a snapshot taken when it left
 * and drops the answer if they differ. A change of identity empties the cache, and a return of
 * focus leads to a forced update.
 */
#include "data/user_data/UserDataManager.h"

#include "ads/mediator/AdMediator.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/shared_sign_in/SharedSignIn.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/FrameworkHooks.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "messaging/notification_center/NotificationCenterPopups.h"

namespace {

constexpr auto kHasEarnedPeriodMaxKey = "hasEarnedPeriodMax";
constexpr auto kHasShownEarnedPeriodMaxKey = "hasShownEarnedPeriodMax";
constexpr auto kFocusRoutine = "OnApplicationFocus";
constexpr double kSharedSignInPollSeconds = 0.01;

bool IsCancellation(const std::exception_ptr& error) {
  return ErrorAs<CancelledError>(error) != nullptr;
}

void ThrowIfExiting() {
  Application::ExitToken().ThrowIfCancelled();
}

}  // namespace

/// The policy when the game registers none: every finished game is reported without points of its own.
class UserDataManager::DefaultUserDataConfig final : public IUserDataManagerConfig {
 public:
  void OnLevelPlayed() override {
    ULog::Log("DefaultUserDataConfig: OnLevelPlayed() - reporting level completion...");
    Report("DefaultUserConfig:OnLevelPlayed()");
  }

  void RewardPoints() override {
    ULog::Log("DefaultUserDataConfig: RewardPoints() - User just got a reward!");
    Report("DefaultUserDataConfig:RewardPoints()");
  }

 private:
  // A nested class may call the private ReportLevelCompleted(). That method logs a failed report
  // itself, so what arrives in this callback is an earlier failure, such as one in the wait for
  // sign-in.
  static void Report(const QString& source) {
    UserDataManager* manager = UserDataManager::Instance();
    manager->ReportLevelCompleted().OnFinished(manager, [source](const Task<>& report) {
      if (!report.Succeeded()) ULog::Log(report.Failure(), source);
    });
  }
};

const ULogPrefixer& UserDataManager::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<UserDataManager>();
  return log;
}

// A missing configuration counts as a multiplier of 1 and gives false; 1.5 gives true.
bool UserDataManager::HasMultiplier() const {
  return !Approximately(1.0F, _userRewardConfig ? _userRewardConfig->Multiplier() : 1.0F);
}

bool UserDataManager::IsLimitedAccount() const {
  return Auth::User().IsLimitedAccount();
}

bool UserDataManager::HasEarnedPeriodMax() const {
  return _lastLevelCompletedResult && _lastLevelCompletedResult->HasEarnedPeriodMax();
}

bool UserDataManager::IsRatingAvailable() const {
  return _userRewardConfig && _userRewardConfig->IsRatingAvailable();
}

Task<> UserDataManager::ShowWaitingPopups() {
  return NotificationCenterPopups::Instance()->ShowWaitingPopups();
}

// A level report counts too, because its answer brings a reward configuration. Finished tasks stay
// in their fields, so a filled field alone does not mean a pending call.
bool UserDataManager::IsUserRewardConfigUpdateInFlight() const {
  const auto isPending = [](const std::optional<Task<CallableResult>>& call) { return call && !call->IsFinished(); };
  return isPending(_fetchingLevelCompleteTask) || isPending(_userRewardConfigUpdateTask);
}

void UserDataManager::OnCreate() {
  Singleton::OnCreate();
  if (!WasInitialized()) return;
  Console::Log("UserDataManager: OnCreate()");
}

// The policy is looked up once for each enabling, so one registered later goes unnoticed until the
// next.
void UserDataManager::OnEnable() {
  _userDataConfig = ResolveService<IUserDataManagerConfig>();
  // A raw pointer cannot tell when its object is gone, so a QPointer watches the same object. A
  // policy that is not a QObject leaves it null, and Policy() then picks the default one.
  _userDataConfigOwner = dynamic_cast<QObject*>(_userDataConfig);
  if (!_defaultUserDataConfig) _defaultUserDataConfig = std::make_shared<DefaultUserDataConfig>();
  ListenWhileEnabled(PlatformGameManager::OnGameWin, &UserDataManager::OnLevelPlayedWin);
  ListenWhileEnabled(PlatformGameManager::OnGameLose, &UserDataManager::OnLevelPlayedLost);
  ListenWhileEnabled(PlatformGameManager::OnGameReward, &UserDataManager::OnRewardPoints);
  Scenes::ActiveChanged.Subscribe(WhileEnabled(), [this](const QString&) { OnActiveSceneChanged(); });
  Auth::IdentityChanged().Subscribe(WhileEnabled(), [this](Auth::IProxyUser&) { ClearUser(); });
}

void UserDataManager::OnDisable() {
  _userDataConfig = nullptr;
}

UserDataManager::IUserDataManagerConfig* UserDataManager::Policy() {
  return _userDataConfig && _userDataConfigOwner ? _userDataConfig : _defaultUserDataConfig.get();
}

void UserDataManager::OnLevelPlayedWin() {
  Log().Log("OnLevelPlayedWin() - User just won a level!");
  // Set before the policy runs, so that a policy asking WonLastLevelPlayed() gets this game's
  // outcome.
  _wonLastLevelPlayed = true;
  Policy()->OnLevelPlayed();
}

void UserDataManager::OnLevelPlayedLost() {
  Log().Log("OnLevelPlayedLost() - User just lost a level..");
  _wonLastLevelPlayed = false;
  Policy()->OnLevelPlayed();
}

void UserDataManager::OnRewardPoints() {
  Policy()->RewardPoints();
}

void UserDataManager::OnActiveSceneChanged() {
  // Fetches nothing yet; the next reward fetch reloads the user as well.
  if (SceneChecker::IsInDashboard()) _needToReloadUser = true;
}

// Raises no event. Resetting the update task keeps later updates from joining it but does not stop
// it: its coroutine holds a copy and rejects the answer on finding another user. The receipt time
// may stay, since an empty cache is never served by age.
void UserDataManager::ClearUser() {
  Console::Log("UserDataManager.ClearUser()");
  _userRewardConfig.reset();
  _lastLevelCompletedResult.reset();
  _userRewardConfigUpdateTask.reset();
  _lastUserCashoutConfig.reset();
  _needToReloadUser = true;
}

void UserDataManager::RaiseUserRewardUpdatedEvent() {
  if (IsShuttingDown()) return;
  Instance()->RaiseConfigUpdated();
}

// Listeners must accept null: after ClearUser(), a fetch that fails leaves the cache empty, and
// the event is still raised.
void UserDataManager::RaiseConfigUpdated() {
  UserRewardConfigUpdated.Raise(_userRewardConfig);
  FrameworkHooks::Get().userRewardConfigUpdated.Raise();
}

std::shared_ptr<LevelCompletedResult> UserDataManager::GetLastLevelCompletedResult() const {
  Console::Log(_lastLevelCompletedResult ? "UserDataManager: GetLastLevelCompletedResult()"
                                         : "UserDataManager: GetLastLevelCompletedResult() - value is null");
  return _lastLevelCompletedResult;
}

// Joins a pending call only if that call left for the present user and no fresh one is forced.
// Otherwise it sends a request, so passing false does not mean that the cache will do. A failed
// fetch is logged, not thrown.
Task<> UserDataManager::UpdateUserRewardConfig(bool forceUpdate, UserRewardConfigExceptionHandler handler) {
  Auth::IProxyUser& user = Auth::User();
  co_await Auth::WaitForReadyAsync();
  const bool isForced = forceUpdate || !user.IsSame(_urcInFlightUser);

  // Carried out of the catch block because C++ forbids co_await inside a handler, and the recovery
  // below has to wait.
  std::exception_ptr failure;
  try {
    if (isForced || !IsUserRewardConfigUpdateInFlight()) {
      co_await FetchUserRewardConfig(&user);
    } else {
      co_await WaitForExistingUserRewardConfigUpdateAsync(handler);
    }
  } catch (...) {
    failure = std::current_exception();
  }

  // An answer that cannot be converted goes no further than the log: the handler is not asked, and
  // listeners get the cache as it stands.
  if (failure && ErrorAs<InvalidCastError>(failure)) {
    Log().LogError("UpdateUserRewardConfig() => invalid cast " + MessageOf(failure));
  } else if (failure && IsCancellation(failure)) {
    Log().LogWarning("UpdateUserRewardConfig() => task was canceled");
    co_return;
  } else if (failure) {
    Log().Log(failure, "UpdateUserRewardConfig");
    if (!Application::IsPlaying()) co_return;
    if (handler) {
      Log().Log("an exception handler was provided");
      // Settled() keeps a failing handler from throwing here, so the event below is still raised.
      const Task<> recovered = co_await RetryWithExceptionHandler(handler, failure).Settled();
      if (!recovered.Succeeded()) Log().Log(recovered.Failure(), "UDM:UURC:Handler");
    }
  }

  Log().LogVerbose("UserRewardConfig was updated!");
  try {
    RaiseConfigUpdated();
  } catch (...) {
    Log().Log(std::current_exception(), "UDM:UURC:Invoke");
  }
}

// Throws when the call fails, the app exits or the user changes, in each case before the cache is
// written.
Task<> UserDataManager::FetchUserRewardConfig(Auth::IProxyUser* user) {
  Log().Log("UpdateUserRewardConfig()");
  ThrowIfExiting();
  const Task<CallableResult> call = TaskExtensions::MeasureTime(
      CloudFunctions::CallHttpsFunctionAsync(UserRewardConfigFunc), "UpdateUserRewardConfig");
  _userRewardConfigUpdateTask = call;
  // This request's own user: a later request may replace the shared one before this answer arrives.
  const Auth::UserSnapshot requestingUser = user->Snapshot();
  _urcInFlightUser = requestingUser;
  // Replaces the plain call in the shared field, so whoever joins it waits for the reload too.
  if (_needToReloadUser && user->IsAuthenticated()) _userRewardConfigUpdateTask = ReloadUserThen(user, call);

  // A copy, because ClearUser() may reset the field while this coroutine is suspended.
  const Task<CallableResult> pending = *_userRewardConfigUpdateTask;
  const CallableResult answer = co_await pending;
  ThrowIfExiting();
  if (!user->IsSame(&requestingUser)) {
    Log().LogError("UpdateUserRewardConfig() => user mismatch");
    throw UserChangedException("the user changed while URC was in flight; URC update task is no longer valid");
  }
  _userRewardConfig = UserRewardConfig::From(requestingUser, answer);
  _lastUrcReceivedTimestampUtc = Time::UtcNow();
  Log().LogVerbose("RewardConfig has been fetched");
}

// Reload and call run side by side: if they take 300 ms and 500 ms, the answer is passed on after
// about 500 ms, not 800.
Task<CallableResult> UserDataManager::ReloadUserThen(Auth::IProxyUser* user, Task<CallableResult> call) {
  // The call runs during the reload but is passed on only after it. The app may quit first, say from the alert of a
  // guest who could not be signed in, which ends this continuation: a call that failed meanwhile, for that same guest,
  // then reaches nobody, and need not, since a quitting app updates nothing with it. So its outcome is seen here.
  call.OnFinished(Owner::App(), [](const Task<CallableResult>&) {});
  const Task<> reload = co_await user->ReloadAsync().Settled();
  // After a failed reload the flag stays set, so the next fetch tries again; the call's answer is
  // passed on all the same.
  if (reload.Succeeded()) _needToReloadUser = false;
  ThrowIfExiting();
  co_return co_await call;
}

// Prefers a pending level report to an update. The answer is not stored here, since the coroutine
// that sent the request does that; a failure goes to this caller's own handler.
Task<> UserDataManager::WaitForExistingUserRewardConfigUpdateAsync(UserRewardConfigExceptionHandler handler) {
  const bool levelReportDone = !_fetchingLevelCompleteTask || _fetchingLevelCompleteTask->IsFinished();
  Log().Log(levelReportDone ? "UpdateURC() => reusing UserRewardConfig" : "UpdateURC() => reusing LevelComplete");
  const auto joined = levelReportDone ? _userRewardConfigUpdateTask : _fetchingLevelCompleteTask;
  if (!joined) co_return;

  const Task<CallableResult> call = co_await joined->Settled();
  if (call.IsCancelled()) {
    Log().LogWarning("WaitForExistingUserRewardConfigUpdateAsync() => task was canceled");
  } else if (call.Failed()) {
    Log().Log(call.Failure(), "UpdateURC:Reuse");
    if (handler) {
      const Task<> recovered = co_await RetryWithExceptionHandler(handler, call.Failure()).Settled();
      if (!recovered.Succeeded()) Log().Log(recovered.Failure(), "UDM:UURC:Existing:Handler");
    }
  }
}

// Sends no request itself: it gives the error to the handler and waits until the source is
// finished. A null configuration keeps the cache, and a failure set on the source is thrown to the
// caller, which logs it.
Task<> UserDataManager::RetryWithExceptionHandler(UserRewardConfigExceptionHandler handler, std::exception_ptr error) {
  if (!handler) co_return;
  const TaskSource<std::shared_ptr<UserRewardConfig>> recovery;
  handler(recovery, error);
  if (auto recovered = co_await recovery.GetTask()) _userRewardConfig = std::move(recovered);
}

// The scoped token ends the wait when this object is destroyed or the app exits. Cancellation and
// failure both end in the log, and the cache that is returned may be null.
Task<std::shared_ptr<UserRewardConfig>> UserDataManager::GetUserRewardConfig(bool forceUpdate,
                                                                             UserRewardConfigExceptionHandler handler) {
  Log().Log("GetUserRewardConfig()");
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const Task<> update =
      co_await Tasks::UnlessCancelled(UpdateUserRewardConfig(forceUpdate, std::move(handler)), lifetime.Token())
          .Settled();
  if (update.IsCancelled()) {
    Log().LogWarning("GetUserRewardConfig() => task was canceled");
  } else if (update.Failed()) {
    Log().Log(update.Failure(), "GetUserRewardConfig");
  }
  co_return _userRewardConfig;
}

// A cache that is recent enough is served even when forceUpdate is set, which matters only for the
// fetch. With a limit of 60, an answer received 45,500 ms ago has the age 45.5 and is returned,
// while one of 61 s is fetched anew. A limit of zero or less skips the cache.
Task<std::shared_ptr<UserRewardConfig>> UserDataManager::GetUserRewardConfigCached(
    float maxAgeSeconds, bool forceUpdate, UserRewardConfigExceptionHandler handler) {
  if (_userRewardConfig && maxAgeSeconds > 0) {
    const double age = _lastUrcReceivedTimestampUtc.msecsTo(Time::UtcNow()) / 1000.0;
    // A clock that was set back gives a negative age, which must not pass as fresh.
    if (age > 0 && age <= maxAgeSeconds) {
      Log().Log(Format("GetUserRewardConfigCached() [{0:.2f} <= {1:.2f}]", age, maxAgeSeconds));
      co_return _userRewardConfig;
    }
  }
  co_return co_await GetUserRewardConfig(forceUpdate, std::move(handler));
}

void UserDataManager::UpdateUserRewardConfigFireAndForget(bool forceUpdate, UserRewardConfigExceptionHandler handler) {
  TaskExtensions::FireAndForget(UpdateUserRewardConfig(forceUpdate, std::move(handler)));
}

void UserDataManager::OnApplicationFocus(bool hasFocus) {
  if (SceneChecker::IsBoot()) return;
  if (!hasFocus) return Log().Log("Application was not focused.");
  Log().Log("application is now focused.");
  // std::exchange yields the old value, so the first focus outside the boot scene only sets the
  // flag; later ones go on.
  if (!std::exchange(_firstLoad, true)) return;
  // A full-screen ad covered the app: coming back from it is no return to the game.
  if (AdMediator::IsCreated() && AdMediator::Instance()->WasWatchingAd()) return;
  if (_isWaitingToIssueUrcFocusUpdate) {
    Log().LogWarning(QString(kFocusRoutine) +
                     " => already waiting for URC update or one is in progress; skipping this one");
    return;
  }
  // Set before the routine starts and cleared however it ends, so at most one focus update waits
  // or runs at a time.
  _isWaitingToIssueUrcFocusUpdate = true;
  OnApplicationFocusAsync().OnFinished(this, [this](const Task<>& routine) {
    _isWaitingToIssueUrcFocusUpdate = false;
    if (routine.IsCancelled()) {
      Log().LogWarning(QString(kFocusRoutine) + " => task was canceled");
    } else if (routine.Failed()) {
      Log().Log(routine.Failure(), kFocusRoutine);
    }
  });
}

// Gives a shared sign-in the chance to start and finish first, because it may change the user and
// so make an update for the old one useless. A timeout is only logged, and the forced update still
// follows if the user is the same.
Task<> UserDataManager::OnApplicationFocusAsync() {
  co_await Wait::NextFrame();
  const Auth::UserSnapshot startUser = Auth::User().Snapshot();
  if (SharedSignIn::WillAttemptSharedSignInOnFocus()) {
    co_await Wait::Seconds(kFOCUS_EVENT_DELAY_SECONDS, TimeBase::Real);
  }

  // Counted after the optional delay of 0.1 s, so the polling can hold the update back until about
  // 20.1 s after that delay began.
  const double deadline = Time::Now(TimeBase::Real) + kURC_UPDATE_TIMEOUT_SECONDS;
  for (bool first = true; SharedSignIn::IsSharedSignInAttemptInProgress() && Time::Now(TimeBase::Real) < deadline;
       first = false) {
    if (first) {
      ULog::LogWarning(QString(kFocusRoutine) + " => waiting for SharedSignIn to finish before issuing URC update");
    }
    co_await Wait::Seconds(kSharedSignInPollSeconds, TimeBase::Real);
  }
  if (Time::Now(TimeBase::Real) >= deadline)
    Log().LogWarning(QString(kFocusRoutine) + " => Timeout waiting for SharedSignIn to finish.");

  if (!Auth::User().IsSame(&startUser)) {
    Log().LogWarning(QString(kFocusRoutine) +
                     " => user changed while waiting for shared sign in to finish, skipping URC update since it would "
                     "have been recently updated anyway");
    co_return;
  }
  co_await UpdateUserRewardConfig(true);
}

// A failed report ends in the log, so the returned task does not carry it; ReportLevel() is the
// variant that throws.
Task<> UserDataManager::ReportLevelCompleted(std::optional<int> earnedZorvoPoints) {
  co_await Auth::WaitForReadyAsync();
  if (!Auth::User().IsAuthenticated()) {
    Log().Log("ReportLevelCompleted() - no auth, so the user will not be rewarded.");
    co_return;
  }
  if (_isFetchingLevelComplete) {
    Console::Error(
        "ReportLevelCompleted() - Already level complete fetch already in progress; make sure we aren't "
        "double-rewarding the user!");
  }
  Log().Log("ReportLevelCompleted() - Calling function to reward points...");
  _isFetchingLevelComplete = true;
  // Settled() also returns after a failure, so the flag is cleared either way.
  const Task<> report = co_await ReportLevel(earnedZorvoPoints).Settled();
  _isFetchingLevelComplete = false;
  if (!report.Succeeded()) Log().Log(report.Failure(), "ReportLevelCompleted");
}

Task<> UserDataManager::ReportLevel(std::optional<int> earnedZorvoPoints) {
  OnLevelFetchReward.Raise(nullptr);
  const auto fields = std::make_shared<Json>(Json::object());
  // No value leaves the key out, which differs from zero: 0 is sent as earnedZorvoPoints 0, no
  // value as an empty object.
  if (earnedZorvoPoints) (*fields)["earnedZorvoPoints"] = *earnedZorvoPoints;

  Auth::IProxyUser* user = co_await Auth::GetUser();
  const Task<CallableResult> call = CloudFunctions::CallHttpsFunctionAsync(LevelCompleteFunc, fields);
  // Shared together with the user below, so that an unforced update for the same user can join
  // this call.
  _fetchingLevelCompleteTask = call;
  // Reports may overlap, so each checks its answer against the user that it left for.
  const Auth::UserSnapshot requestingUser = user->Snapshot();
  _urcInFlightUser = requestingUser;
  const CallableResult answer = co_await call;

  if (!user->IsSame(&requestingUser)) {
    Log().LogError("ReportLevelCompleted() => user mismatch; ignoring");
    throw UserChangedException("user changed during LevelComplete call; ignoring result");
  }
  auto result = LevelCompletedResult::From(requestingUser, answer);
  // The result, the reward configuration and its receipt time are stored before the events, so a
  // listener that asks the manager sees the new values.
  _lastLevelCompletedResult = result;
  _userRewardConfig = result->RewardConfig();
  _lastUrcReceivedTimestampUtc = Time::UtcNow();
  Console::Log("UserDataManager: ReportLevelCompleted() - LastLevelCompletedResult is set up");
  Preferences::SetString(kHasEarnedPeriodMaxKey, result->HasEarnedPeriodMax() ? "True" : "False");
  if (result->EarnedLoyaltyPoints()) Preferences::DeleteKey(kHasShownEarnedPeriodMaxKey);
  Console::Log("UserDataManager: OnLevelComplete()");
  OnLevelComplete.Raise(result);
  RaiseConfigUpdated();
}

// Does not join a pending request; each call sends its own. A failed call gives null and leaves
// the last configuration in place.
Task<std::shared_ptr<const UserCashoutConfig>> UserDataManager::UpdateUserCashoutConfig() {
  // The answer is the requesting player's: kept for another, it would show them that player's minimum and cash-outs.
  const Auth::UserSnapshot requestingUser = Auth::User().Snapshot();
  const Task<CallableResult> call =
      co_await TaskExtensions::MeasureTime(CloudFunctions::CallHttpsFunctionAsync(CashoutConfigFunc),
                                           "UpdateUserCashoutConfig")
          .Settled();
  // Result() throws for a cancelled call, so a cancellation leaves through the task instead of
  // being logged below as a failure.
  if (call.IsCancelled()) call.Result();
  // Checked before the result is opened, so a failed call of a former user also ends in this
  // warning.
  if (!Auth::User().IsSame(&requestingUser)) {
    // A fetch that a sign-in overtook, as every sign-in from a guest's dashboard may: no fault, only stale.
    Log().LogWarning("UpdateUserCashoutConfig() => user mismatch; ignoring");
    co_return nullptr;
  }
  try {
    auto config = UserCashoutConfig::From(call.Result());
    _lastUserCashoutConfig = config;
    OnUserCashoutConfigUpdated.Raise(config);
    co_return config;
  } catch (...) {
    Log().Log(std::current_exception(), "UpdateUserCashoutConfig");
  }
  co_return nullptr;
}

void UserDataManager::UpdateUserCashoutConfigFireAndForget() {
  TaskExtensions::FireAndForget(UpdateUserCashoutConfig());
}

#include "moc_UserDataManager.cpp"
