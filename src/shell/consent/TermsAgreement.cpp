/*
 * Stores the agreement as a version and a time in Preferences; outside test loops the terms count
 * as agreed once the version is the current one and the time can be read. Code that depends on
 * this queues an action through AgreedImmediate, and saving a record, or the mediation SDK's start
 * with a current one, runs the queue. Separately, each reward configuration brings the server's
 * copy, which CheckServerCopy compares with the local record, sending the local one when the
 * server's is outdated.
 */
#include "shell/consent/TermsAgreement.h"

#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/config/GameConfig.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "platform/AdMediation.h"
#include "platform/FunctionsError.h"
#include "platform/UrlOpener.h"

namespace {

constexpr auto kVersionKey = "termsAgreementVersion";
constexpr auto kTimestampKey = "termsAgreementTimestamp";

/// A local record more than this much newer than the server's copy is sent again.
constexpr double kServerCopyToleranceMs = 120'000;
// Passes 0 to 100 run; observers still left when the count reaches 101 are dropped.
constexpr int kMaxDispatchPasses = 101;
constexpr int kRecordAttempts = 5;
constexpr double kRecordBackoffSeconds = 2;

/// Milliseconds since 1970 UTC, in the same form on every device.
QString InvariantTimestamp(double milliseconds) {
  // 17 significant digits bring any double back unchanged, and a time of 13 digits such as
  // 1700000000000 fits within them, so it is written without an exponent. QString::number ignores
  // the user's locale.
  return QString::number(milliseconds, 'g', 17);
}

}  // namespace

QString TermsAgreementResourceFactory::ResourcePath() const {
  return TermsAgreement::kRESOURCE_PATH;
}

const ULogPrefixer& TermsAgreement::Log() {
  static const auto log = ULogPrefixer::Get("TermsAgreement");
  return log;
}

std::vector<TermsAgreement::Observer>& TermsAgreement::TermsStatusObservers() {
  static std::vector<Observer> observers;
  return observers;
}

bool TermsAgreement::AreTermsAgreed() {
  if (TestLoops::IsTestScenario() || _termsAreAgreed) return true;
  // The time is read only if the version matches: a stored "1.0.2" gives false at once. A true
  // result is kept in the static flag, so later calls skip Preferences.
  _termsAreAgreed = AgreedTermsVersion() == kTERMS_AGREEMENT_VERSION && AgreedTermsTimestamp().has_value();
  return _termsAreAgreed;
}

std::optional<QString> TermsAgreement::AgreedTermsVersion() {
  const QString version = Preferences::GetString(kVersionKey);
  return version.isEmpty() ? std::nullopt : std::optional(version);
}

std::optional<double> TermsAgreement::AgreedTermsTimestamp() {
  const QString text = Preferences::GetString(kTimestampKey);
  if (text.isEmpty()) return std::nullopt;
  bool isNumber = false;
  const double timestamp = text.toDouble(&isNumber);
  if (isNumber) return timestamp;

  Log().LogErrorQueued("Failed to parse terms agreement timestamp: " + text);
  // Without the bad value the next read finds an empty record and does not log the same error
  // again.
  Preferences::DeleteKey(kTimestampKey);
  Preferences::Save();
  return std::nullopt;
}

void TermsAgreement::AgreedImmediate(std::function<void()> action) {
  AgreedImmediate(Owner::App(), std::move(action));
}

void TermsAgreement::AgreedImmediate(Owner owner, std::function<void()> action) {
  if (AreTermsAgreed()) return action();
  TermsStatusObservers().push_back({std::move(owner), std::move(action)});
}

Task<> TermsAgreement::WaitForTermsAgreementAsync() {
  if (AreTermsAgreed()) co_return;
  // Null is passed when there is no instance yet, so that the wait does not ask for one.
  const ScopedToken token = ComponentExtensions::DestroyedOrExitedCancellationToken(IsCreated() ? Instance() : nullptr);
  const TaskSource<> agreed;
  // The lambda has its own copy of the source, because it stays queued under the app as owner even
  // if this wait is cancelled first.
  AgreedImmediate([agreed] { agreed.SetResult(); });
  co_await Tasks::UnlessCancelled(agreed.GetTask(), token.Token());
}

void TermsAgreement::DispatchTermsAgreedEvent() {
  auto& observers = TermsStatusObservers();
  for (int pass = 0; !observers.empty(); ++pass) {
    if (pass == kMaxDispatchPasses) {
      ULog::LogError("TermsAgreement: infinite loop detected in DispatchTermsAgreedEvent, breaking out of the loop");
      return observers.clear();
    }
    // Observers added while these run wait for the next pass.
    for (const Observer& observer : std::exchange(observers, {})) {
      if (!observer.action || observer.owner.IsGone()) continue;
      try {
        observer.action();
      } catch (...) {
        Log().Log(std::current_exception(), "SaveTermsAgreementTimeAndVersion", false, true);
      }
    }
  }
}

void TermsAgreement::OnCreate() {
  Singleton::OnCreate();
  if (!WasInitialized()) return;
  AdMediation::Get().SdkInitialized.Subscribe(
      this, [this](const AdMediation::SdkConfiguration&) { OnMediationSdkInitialized(); });
  // An absent version becomes an empty string, which never equals the current one, so such a
  // server copy counts as outdated.
  UserDataManager::UserRewardConfigUpdated.Subscribe(this, [this](const std::shared_ptr<UserRewardConfig>& config) {
    OnServerCopyUpdated(
        config ? std::optional(ServerCopy{config->TermsVersion().value_or(QString()), config->TermsAgreedAt()})
               : std::nullopt);
  });
}

void TermsAgreement::OnDisable() {
  SceneObject::Destroy(zorvoTermsWindow);
}

void TermsAgreement::ShowStandardZorvoTermsDialog() {
  Log().LogQueued("showing standard Zorvo terms dialog");
  SceneObject::SetActive(zorvoTermsWindow, true);
}

void TermsAgreement::OnTermsAgreedButtonPressed() {
  SaveTermsAgreementTimeAndVersion();
}

void TermsAgreement::OnTermsPagePressed() {
  UrlOpener::Get().OpenUrl(GameConfig::TermsURL());
}

void TermsAgreement::SaveTermsAgreementTimeAndVersion() {
  Log().Log("saving terms agreement time and version");
  const QString timestamp = InvariantTimestamp(static_cast<double>(Time::UtcNow().toMSecsSinceEpoch()));
  Log().Log(QString("Saving terms agreement for %1: %2").arg(kTERMS_AGREEMENT_VERSION, timestamp));
  Preferences::SetString(kTimestampKey, timestamp);
  Preferences::SetString(kVersionKey, kTERMS_AGREEMENT_VERSION);
  Preferences::Save();

  // Must follow the writes above: the action that PrivacyManager queues off Android asks
  // AreTermsAgreed again, and would still get false without a stored record.
  DispatchTermsAgreedEvent();
  SceneObject::SetActive(Item(), false);
  SceneObject::Destroy(zorvoTermsWindow);
}

void TermsAgreement::OnMediationSdkInitialized() {
  Log().Log("mediation SDK initialized");
  // Three cases: a missing version or time is recorded as agreed now, a stored "1.0.3" releases
  // the queue, and another version, such as "1.0.2", opens the terms window.
  if (!AgreedTermsVersion() || !AgreedTermsTimestamp()) return SaveTermsAgreementTimeAndVersion();
  if (AgreedTermsVersion() == kTERMS_AGREEMENT_VERSION) return DispatchTermsAgreedEvent();
  ShowStandardZorvoTermsDialog();
}

void TermsAgreement::OnServerCopyUpdated(const std::optional<ServerCopy>& serverCopy) {
  if (!serverCopy) return;
  try {
    CheckServerCopy(*serverCopy);
  } catch (...) {
    Log().Log(std::current_exception(), "TermsAgreement:URC", false, true);
    // A fresh record stands only for an agreement that the player has given already: an error proves no consent.
    Console::Guarded([this] {
      if (AreTermsAgreed()) SaveTermsAgreementTimeAndVersion();
    });
  }
}

void TermsAgreement::CheckServerCopy(const ServerCopy& serverCopy) {
  if (!Auth::User().IsAuthenticated() || !AreTermsAgreed()) return;

  const auto version = AgreedTermsVersion();
  const auto timestamp = AgreedTermsTimestamp();
  if (TestLoops::IsTestScenario()) {
    // In a test loop AreTermsAgreed is true even with nothing stored, so a record is written here
    // for the send below to read.
    SaveTermsAgreementTimeAndVersion();
  } else if (version && timestamp) {
    // The version must match and the local time may be at most 120000 ms ahead: with a server time
    // of 1000000, a local 1120000 is current and 1120001 is sent.
    const bool isServerCurrent = serverCopy.termsVersion == kTERMS_AGREEMENT_VERSION &&
                                 *timestamp <= serverCopy.termsAgreedAt + kServerCopyToleranceMs;
    if (isServerCurrent) return;
  } else {
    // Possible although AreTermsAgreed was true, because its static flag outlasts a deleted
    // record. With both parts missing the message names the version.
    Log().LogErrorQueued(QString("missing ") + (version ? "timestamp" : "version") + "! re-recording terms agreement");
    SaveTermsAgreementTimeAndVersion();
  }

  const Auth::UserSnapshot user = Auth::User().Snapshot();
  if (std::optional(user) == _inFlightTermsAgreedUser) return;
  // Set before the send and kept whatever its outcome, so further configurations for the same user
  // do not start a second one.
  _inFlightTermsAgreedUser = user;
  RecordTermsAgreementFireAndForget();
}

void TermsAgreement::RecordTermsAgreementFireAndForget() {
  Log().LogQueued(QString("recording terms agreement v ") + kTERMS_AGREEMENT_VERSION);
  const auto attempt = [] {
    // Reads the record on each attempt, so a retry sends what is stored by then.
    return UpdateTermsAgreement(AgreedTermsVersion().value_or(""), AgreedTermsTimestamp().value_or(0));
  };
  const Task<> record =
      TaskUtil::CreateRetryableTask(attempt, "TermsAgreement", kRecordAttempts, Application::ExitToken(),
                                    {.backoffBaseSeconds = kRecordBackoffSeconds});
  record.OnFinished(Owner::App(), [](const Task<>& finished) {
    if (finished.IsCancelled()) {
      ULog::LogWarning("TermsAgreement: ConfirmTermsAgreementFireAndForget() => task was canceled");
    } else if (finished.Failed()) {
      ULog::Log(finished.Failure(), "RecordTermsAgreementFireAndForget", false, true);
    }
  });
}

// Both parameters are taken by value because the coroutine suspends: a reference to the caller's
// temporary string would dangle after co_await.
Task<> TermsAgreement::UpdateTermsAgreement(QString termsAgreedVersion, double termsAgreedAt) {
  const auto request =
      std::make_shared<Json>(Json{{"termsAgreedAt", termsAgreedAt}, {"termsAgreedVersion", termsAgreedVersion}});
  Console::Log(QString("TermsAgreement.UpdateTermsAgreement(%1, %2)")
                   .arg(termsAgreedVersion, InvariantTimestamp(termsAgreedAt)));

  // Settled hands back the finished task instead of throwing, so that a failure can be logged
  // before Result is asked for at the end.
  const auto call = co_await CloudFunctions::CallHttpsFunctionAsync(kUPDATE_TERMS_AGREEMENT_FUNC, request).Settled();
  if (call.IsCancelled()) {
    Console::Log("Task canceled.");
  } else if (call.Failed()) {
    const auto* aggregate = ErrorAs<AggregateError>(call.Failure());
    // A single failure is put in a one-element list, so the loop handles both forms. Errors other
    // than FunctionsError are not logged here but still leave through Result.
    for (const auto& inner : aggregate ? aggregate->Members() : std::vector{call.Failure()}) {
      if (const auto* failure = ErrorAs<FunctionsError>(inner)) {
        Console::Log(Format("Failed to update terms agreement. Error: {0}]\n Message: {1}", failure->ErrorCode(),
                            failure->Message()));
      }
    }
  } else {
    Console::Log("successfully upgraded users terms of agreement");
  }
  // A call that did not succeed ends the attempt the same way, so that the retry makes another.
  call.Result();
}

#include "moc_TermsAgreement.cpp"
