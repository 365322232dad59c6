/*
 * Carries a call of a server function from its caller to the backend and back.
 * `CallHttpsFunctionAsync` waits for what the options ask, fetches the uid, lets `AddAppInfo`
 * complete and sign the map, and hands a copy to `SendCounted`, which sends it and passes the
 * answer through `CheckForErrors`. Calls share one static `State` and wait until `InitializeAsync`
 * has stored the service there and set its flag. Exit checks follow the waits, because the app may
 * begin to quit during them.
 */
#include "backend/functions/CloudFunctions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include "ads/attribution/AttributionHandler.h"
#include "backend/auth/IProxyUser.h"
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/functions/RequestSignature.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/BackendManager.h"
#include "backend/startup/Tracking.h"
#include "data/android/AndroidUtil.h"
#include "data/config/GameConfig.h"
#include "data/identifiers/UserTrackingManager.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "framework/environment/AppUtil.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/threading/ThreadDetect.h"
#include "platform/BackendSdk.h"
#include "shell/alerts/Alert.h"
#include "shell/consent/PrivacyManager.h"

struct CloudFunctions::State {
  FunctionsService* functions = nullptr;
  bool functionsReady = false;
};

namespace {

constexpr auto kLastUidKey = "lastUID";
constexpr auto kSignatureKey = "sig";
constexpr auto kDebugIdKey = "debug-uniqueid";
constexpr auto kServiceUnavailableKey = "serviceUnavailableCode";
constexpr int kDebugIdRange = 50000;
/// The first API level whose devices report their advertised memory.
constexpr int kAdvertisedMemoryApiLevel = 34;

using ErrorType = CloudFunctions::ErrorType;

// Codes that may stand under `kServiceUnavailableKey`. `CheckForErrors` treats a code without an
// entry here as `ErrorType::Unknown`.
const QHash<QString, ErrorType>& ErrorMapping() {
  static const QHash<QString, ErrorType> mapping{{"zorvo/geofencing", ErrorType::Geofencing},
                                                 {"zorvo/vpn", ErrorType::VPN}};
  return mapping;
}

QString TruthText(bool value) {
  return value ? "True" : "False";
}

/// The engine's name of the device's language.
QString LanguageName(const QLocale& locale) {
  static const QHash<QLocale::Language, QString> kNames{
      {QLocale::Afrikaans, "Afrikaans"},
      {QLocale::Arabic, "Arabic"},
      {QLocale::Basque, "Basque"},
      {QLocale::Belarusian, "Belarusian"},
      {QLocale::Bulgarian, "Bulgarian"},
      {QLocale::Catalan, "Catalan"},
      {QLocale::Czech, "Czech"},
      {QLocale::Danish, "Danish"},
      {QLocale::Dutch, "Dutch"},
      {QLocale::English, "English"},
      {QLocale::Estonian, "Estonian"},
      {QLocale::Faroese, "Faroese"},
      {QLocale::Finnish, "Finnish"},
      {QLocale::French, "French"},
      {QLocale::German, "German"},
      {QLocale::Greek, "Greek"},
      {QLocale::Hebrew, "Hebrew"},
      {QLocale::Icelandic, "Icelandic"},
      {QLocale::Indonesian, "Indonesian"},
      {QLocale::Italian, "Italian"},
      {QLocale::Japanese, "Japanese"},
      {QLocale::Korean, "Korean"},
      {QLocale::Latvian, "Latvian"},
      {QLocale::Lithuanian, "Lithuanian"},
      {QLocale::NorwegianBokmal, "Norwegian"},
      {QLocale::NorwegianNynorsk, "Norwegian"},
      {QLocale::Polish, "Polish"},
      {QLocale::Portuguese, "Portuguese"},
      {QLocale::Romanian, "Romanian"},
      {QLocale::Russian, "Russian"},
      {QLocale::Serbian, "SerboCroatian"},
      {QLocale::Croatian, "SerboCroatian"},
      {QLocale::Bosnian, "SerboCroatian"},
      {QLocale::Slovak, "Slovak"},
      {QLocale::Slovenian, "Slovenian"},
      {QLocale::Spanish, "Spanish"},
      {QLocale::Swedish, "Swedish"},
      {QLocale::Thai, "Thai"},
      {QLocale::Turkish, "Turkish"},
      {QLocale::Ukrainian, "Ukrainian"},
      {QLocale::Vietnamese, "Vietnamese"},
      {QLocale::Hindi, "Hindi"},
      {QLocale::Hungarian, "Hungarian"},
  };
  // Chinese has two names, told apart by script, so it cannot come from the table; a script other
  // than Traditional counts as Simplified.
  if (locale.language() == QLocale::Chinese) {
    return locale.script() == QLocale::TraditionalChineseScript ? "ChineseTraditional" : "ChineseSimplified";
  }
  return kNames.value(locale.language(), "Unknown");
}

// The offset holds for the given moment, daylight saving included. Dividing by 3600.0 keeps part
// hours: 19800 seconds become "5.5", while -18000 become "-5".
QString TimeZoneOffsetHours(const QDateTime& now) {
  return RequestSignature::NumberText(QTimeZone::systemTimeZone().offsetFromUtc(now) / 3600.0);
}

QString MillisecondsSinceEpoch(const QDateTime& now) {
  // Present-day values have 13 digits, so the 15 significant digits of `NumberText` write them in
  // full.
  return RequestSignature::NumberText(static_cast<double>(now.toMSecsSinceEpoch()));
}

void ThrowIfExiting() {
  Application::ExitToken().ThrowIfCancelled();
}

/// Counts a call in flight for as long as it lives, however the call ends.
class InFlight {
 public:
  explicit InFlight(QString functionName) : _functionName(std::move(functionName)) {
    CrashReportKeys::AddInFlightCloudFunction(_functionName);
  }
  // Copying is disabled because each copy would remove the name again, although it was added once.
  ~InFlight() { CrashReportKeys::RemoveInFlightCloudFunction(_functionName); }
  Q_DISABLE_COPY_MOVE(InFlight)

 private:
  QString _functionName;
};

}  // namespace

CloudFunctions::State& CloudFunctions::S() {
  static State state;
  return state;
}

FunctionsService& CloudFunctions::ReadyFunctions() {
  FunctionsService* const functions = S().functionsReady ? S().functions : nullptr;
  if (!functions) throw InvalidOperationError("the functions service is not ready");
  return *functions;
}

const ULogPrefixer& CloudFunctions::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get("CloudFunctions");
  return log;
}

// Once the flag is set, further calls return at once. The flag comes after the frame's wait, and
// it is what `WaitForConditions` polls, so calls that are already waiting are released only then.
Task<> CloudFunctions::InitializeAsync(BackendApp* app) {
  if (S().functionsReady) co_return;
  Log().Log("initializing");
  if (!app) throw InvalidOperationError("there is no backend app to take the functions service from");
  S().functions = &app->Functions();
  Log().Log("initialized");
  co_await Wait::NextFrame();
  Log().Log("ready");
  S().functionsReady = true;
}

// The parameters are taken by value because the coroutine uses them after suspending, when a
// caller's references might be gone. Nothing is written into the map until the waits are over.
Task<CallableResult> CloudFunctions::CallHttpsFunctionAsync(QString functionName, Request data, Options options) {
  ThreadDetect::ThrowIfNotMainThread();
  BackendManager::EnsureCreated();
  if (functionName.isEmpty()) throw InvalidOperationError("functionName is null or empty");
  ThrowIfExiting();

  co_await WaitForConditions(functionName, options);
  // Without the option, or before authentication is ready, the uid stays empty: the signature then
  // covers no uid and no "lastuid" is added. `OverrideUid` is looked at only inside `GetUserId`,
  // so it too needs both conditions.
  const QString uid = options.InsertUid && Auth::IsReady() ? co_await GetUserId(options) : QString();

  QString debugId;
  if (options.DebugInsertUniqueId) {
    // The id goes in before `AddAppInfo`, so the signature covers it. A call named "f" could get
    // "f-1234", which the log lines and the error of that call repeat.
    if (!data) data = std::make_shared<Json>(Json::object());
    debugId = Format("{0}-{1}", functionName, Random::Range(0, kDebugIdRange));
    (*data)[kDebugIdKey] = debugId;
    Console::Log("Calling cloud function: " + debugId);
  }
  data = AddAppInfo(std::move(data), uid, options.InsertTrackingData);
  // `SendCounted` takes the map by value: the request is a copy, and later changes to the shared
  // map by the caller do not reach it.
  co_return co_await SendCounted(std::move(functionName), *data, std::move(debugId));
}

Task<CallableResult> CloudFunctions::SendCounted(QString functionName, Json data, QString debugId) {
  const InFlight counted(functionName);
  try {
    const Json answer = co_await ReadyFunctions().CallAsync(functionName, std::move(data));
    if (!Application::ExitToken().IsCancelled() && !debugId.isEmpty()) {
      Log().Log("Received results from " + debugId);
    }
    ThrowIfExiting();
    CallableResult result = co_await CheckForErrors({answer});
    ThrowIfExiting();
    co_return result;
  } catch (const CancelledError&) {
    // Passed on as it is, even with a debug id, so that callers can tell a quit from a failed
    // call.
    throw;
  } catch (...) {
    if (debugId.isEmpty()) throw;
    // The debug id names the failed call, ahead of the error itself.
    throw AggregateError({std::make_exception_ptr(Error(debugId + " failed")), std::current_exception()});
  }
}

// Waits in turn for the backend start-up, the functions service and the tracking identifiers. The
// service is awaited even when `WaitUntilBackendReady` is off, because `ReadyFunctions` would
// throw without it.
Task<> CloudFunctions::WaitForConditions(QString functionName, Options options) {
  ThreadDetect::ThrowIfNotMainThread();
  const double start = Time::Now(TimeBase::Real);
  const bool waitsForBackend = options.WaitUntilBackendReady && !BackendManager::IsReady(true);
  if (waitsForBackend) {
    Log().LogVerbose(functionName + ": waiting for the backend start-up to finish");
    co_await BackendManager::WaitForReadyAsync({}, true);
  }
  while (!S().functionsReady) co_await Wait::NextFrame();
  if (waitsForBackend) {
    Log().LogVerbose(Format("{0}: waited {1:.2f}s for the backend", functionName, Time::Now(TimeBase::Real) - start));
  }
  ThrowIfExiting();
  // `InsertTrackingData` reads the identifiers without waiting, so they have to be there before
  // the map is filled.
  if (options.InsertTrackingData) co_await UserTrackingManager::Instance()->WaitForReadyAsync();
  ThrowIfExiting();
}

Task<QString> CloudFunctions::GetUserId(Options options) {
  if (!options.OverrideUid.isEmpty()) co_return options.OverrideUid;
  const QString uid = co_await Auth::User().GetUidAsync();
  ThrowIfExiting();
  co_return uid;
}

// Returns the uid of the previous recording and stores the present one in its place. With "A"
// stored and "B" current it returns "A", and the next call returns "B". Reading after writing
// would lose "A". An empty uid leaves the record as it was.
QString CloudFunctions::ReadRecordUid(const QString& currentUid) {
  const QString recorded = Preferences::GetString(kLastUidKey);
  if (!currentUid.isEmpty()) Preferences::SetString(kLastUidKey, currentUid);
  return recorded;
}

// Missing identifiers are left out or sent as empty text, not as null, because `SignedText` throws
// for a null field.
void CloudFunctions::InsertTrackingData(Json& fields, const QString& userId) {
  const UserTrackingManager* tracking = UserTrackingManager::IsCreated() ? UserTrackingManager::Instance() : nullptr;
  if (!userId.isEmpty()) fields["lastuid"] = ReadRecordUid(userId);
  fields["appdeviceguid"] = UserTrackingManager::AppDeviceGuid();
  // This field and "luid" keep a value that the caller has put in; the others written here replace
  // it.
  if (!fields.contains("zorvodeviceguid")) fields["zorvodeviceguid"] = UserTrackingManager::ZorvoDeviceGuid();
  if (EnvironmentHelper::IsLimitedAccountEnabled() && !fields.contains("luid") &&
      !UserTrackingManager::Luid().isEmpty()) {
    fields["luid"] = UserTrackingManager::Luid();
  }
  fields["advertid"] = tracking ? tracking->AdvertisingId() : QString();
  fields["advertidtracking"] = TruthText(tracking && tracking->AdvertiserIdTracking());
  fields["allowtracking"] = TruthText(PrivacyManager::IsTrackingAllowed());
  if (EnvironmentHelper::IsIos() && tracking && !tracking->Idfv().isEmpty()) fields["idfv"] = tracking->Idfv();
  if (EnvironmentHelper::IsAndroid()) fields["appsetid"] = tracking ? tracking->AppSetId() : QString();
  if (const auto pseudoId = Tracking::BackendPseudoId(); pseudoId && !pseudoId->isEmpty()) {
    fields["user_pseudo_id"] = *pseudoId;
  }
  if (const auto& attributionId = AttributionHandler::AttributionId(); attributionId && !attributionId->isEmpty()) {
    fields["attributionid"] = *attributionId;
  }
  fields["instanceId"] = Tracking::BackendInstanceId().value_or(QString());
}

void CloudFunctions::InsertDeviceCaps(Json& data) {
  const AndroidUtil::DeviceCaps& caps = AndroidUtil::Capabilities();
  data["android_api_level"] = caps.ApiLevel;
  data["android_available_memory"] = caps.AvailableMemory;
  data["android_total_memory"] = caps.TotalMemory;
  if (caps.ApiLevel >= kAdvertisedMemoryApiLevel) data["android_advertised_memory"] = caps.AdvertisedMemory;
}

CloudFunctions::Request CloudFunctions::AddAppInfo(Request data, const QString& userId, bool insertTrackingData) {
  if (!data) data = std::make_shared<Json>(Json::object());
  if (!Application::IsPlaying()) throw CancelledError("play mode stopped");
  Json& fields = *data;
  const QDateTime now = Time::UtcNow();

  fields["bundleid"] = Application::Identifier();
  fields["platform"] = "Android";
  fields["version"] = Application::Version();
  fields["sdkversion"] = GameConfig::SDKversion();
  fields["timezoneoffset"] = TimeZoneOffsetHours(now);
  fields["language"] = LanguageName(QLocale::system());
  fields["currenttimeutc"] = MillisecondsSinceEpoch(now);

  if (insertTrackingData) {
    InsertTrackingData(fields, userId);
  } else {
    // Lower case here, unlike the text of `TruthText`; the signature covers the exact spelling.
    fields["allowtracking"] = "false";
  }
  InsertDeviceCaps(fields);
  // Comes after the common fields because `InsertAbTestKvps` skips names that are already in the
  // map, which lets those fields win over an A/B key of the same name.
  if (RemoteConfig::IsCreated() && RemoteConfig::Instance()->IsServerRemoteConfigInitialized()) {
    RemoteConfig::InsertAbTestKvps(fields);
  }
  // Stays last: a field added or changed after this is not covered by the signature.
  InsertSignature(fields, userId);
  return data;
}

void CloudFunctions::InsertSignature(Json& data, const QString& userId) {
  // A map sent again holds the signature of its first pass, which no server could check.
  data.erase(kSignatureKey);
  // The right side of the assignment is evaluated first (since C++17), so the map has no signature
  // entry yet while the text is formed; a null entry there would make `SignedText` throw.
  data[kSignatureKey] = ComputeHash(RequestSignature::SignedText(data, userId));
}

QString CloudFunctions::ComputeHash(const QString& input) {
  return QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha1).toBase64();
}

// Only a map whose single entry is `kServiceUnavailableKey` counts as a refusal; with a second
// field beside it, it is an ordinary answer. Null passes, and any other non-map throws.
Task<CallableResult> CloudFunctions::CheckForErrors(CallableResult result) {
  if (result.Data.is_null()) co_return result;
  if (!result.Data.is_object()) throw InvalidCastError("the function's answer is not a map");
  if (result.Data.size() != 1 || !result.Data.contains(kServiceUnavailableKey)) co_return result;

  const Json& value = result.Data[kServiceUnavailableKey];
  // A code that is not a string is compared by its JSON text, so the number 7 is looked up as "7"
  // and ends as `Unknown`.
  const QString code = value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
  const auto known = ErrorMapping().constFind(code);
  if (known == ErrorMapping().cend()) {
    Log().LogError(Format("Function error response code: {0} is unhandled! Showing generic error", code));
  }
  HandleErrorType(known == ErrorMapping().cend() ? ErrorType::Unknown : *known);
  // The service is closed to this player: the caller never goes on.
  co_await TaskSource<>().GetTask();
  co_return result;
}

void CloudFunctions::HandleErrorType(ErrorType code) {
  const auto quit = [] { AppUtil::ExitGame(); };
  switch (code) {
    case ErrorType::Geofencing:
      Alert("Access Error", "Unable to access services due to an error.", true)
          .SetPositiveButton("Okay", Owner::App(), quit)
          .Show();
      break;
    case ErrorType::VPN:
      Alert("VPN Detected", "Access through VPNs is not allowed. Please disable your VPN and try again.", true)
          .SetPositiveButton("Okay", Owner::App(), quit)
          .Show();
      break;
    case ErrorType::Unknown: Alert::SomethingWentWrong({Owner::App(), quit}).Show(); break;
  }
}

#include "moc_CloudFunctions.cpp"
