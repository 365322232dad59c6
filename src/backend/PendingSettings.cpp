// Placeholders until remote settings, crash keys, tracking, terms, the network check, the game's configuration and
// test loops land. Each is replaced by its real definition.
#include "backend/crash_keys/CrashReportKeys.h"
#include "backend/remote_config/RemoteConfig.h"
#include "backend/startup/Tracking.h"
#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "devtools/test_loops/TestLoops.h"
#include "shell/consent/PrivacyManager.h"
#include "shell/consent/TermsAgreement.h"
#include "shell/network/CheckNetworkHandler.h"

// Each use throws with the name of the function around it. Control never gets past it, so even
// functions that return a reference need no object to refer to.
#define PENDING throw NotImplementedError(__func__)

// The body holds no coroutine keyword, so the error is thrown by the call and not kept in a task.
// A caller that stores the task first and awaits it later gets no task to store.
Task<> Tracking::InitializeAsync() {
  PENDING;
}
std::optional<QString> Tracking::BackendInstanceId() {
  PENDING;
}
std::optional<QString> Tracking::BackendPseudoId() {
  PENDING;
}
bool Tracking::AnalyticsEnabled() {
  PENDING;
}

// These five do nothing instead of throwing, so code that notes crash keys along its way runs on.
// Nothing is kept, and Pop or Remove without an earlier Push or Add is harmless.
void CrashReportKeys::Set(Key, const QString&) {}
void CrashReportKeys::Push(Key, const QString&) {}
void CrashReportKeys::Pop(Key) {}
void CrashReportKeys::AddInFlightCloudFunction(const QString&) {}
void CrashReportKeys::RemoveInFlightCloudFunction(const QString&) {}
// Unlike the five above, this throws, as do the functions that read or shorten keys.
void CrashReportKeys::Initialize() {
  PENDING;
}
QString CrashReportKeys::TruncIfNeeded(const QString&, QString) {
  PENDING;
}
QString CrashReportKeys::GetCurrentlySetKeys() {
  PENDING;
}
void CrashReportKeys::ListCurrentlySetKeys() {
  PENDING;
}

Task<RemoteConfig*> RemoteConfig::WaitForReadyAsync(CancellationToken) {
  PENDING;
}
void RemoteConfig::InsertAbTestKvps(Json&) {
  PENDING;
}
void RemoteConfig::UpdateConfigs() {
  PENDING;
}
Task<> RemoteConfig::UpdateConfigsAsync() {
  PENDING;
}
// A reader gets an error rather than an empty string, which it could mistake for the value of a
// setting.
QString RemoteConfig::GetConfig(const QString&) const {
  PENDING;
}
bool RemoteConfig::GetConfigBool(const QString&) const {
  PENDING;
}
qint64 RemoteConfig::GetConfigLong(const QString&) const {
  PENDING;
}
double RemoteConfig::GetConfigDouble(const QString&) const {
  PENDING;
}
QString RemoteConfig::GetConfigString(const QString&) const {
  PENDING;
}
QStringList RemoteConfig::GetAbTestKeys() const {
  PENDING;
}
Json RemoteConfig::GetAbTestKeyValuePairs() const {
  PENDING;
}
// From here on the named settings throw by themselves. They do not go through GetConfig or its
// typed forms, so giving those a working body does not change these.
float RemoteConfig::InterstitialRate() const {
  PENDING;
}
QString RemoteConfig::GetLatestLiveBuild() const {
  PENDING;
}
int RemoteConfig::AdMetricReportIntervalHours() const {
  PENDING;
}
int RemoteConfig::ConsecutiveNotReadyThreshold() const {
  PENDING;
}
int RemoteConfig::ConsecutiveNotReadyThresholdRewarded() const {
  PENDING;
}
int RemoteConfig::ConsecutiveNotReadyThresholdInterstitial() const {
  PENDING;
}
int RemoteConfig::ConsecutiveLoadFailureThresholdRewarded() const {
  PENDING;
}
int RemoteConfig::ConsecutiveLoadFailureThresholdInterstitial() const {
  PENDING;
}
int RemoteConfig::ConsecutiveLoadFailureThreshold() const {
  PENDING;
}
float RemoteConfig::AdLoadTimeWarnThreshold() const {
  PENDING;
}
bool RemoteConfig::VerboseLoggingEnabled() const {
  PENDING;
}
bool RemoteConfig::GameCheatsEnabled() const {
  PENDING;
}
bool RemoteConfig::ReferralsEnabled() const {
  PENDING;
}
QString RemoteConfig::TembrixAppleAuthUrl() const {
  PENDING;
}
QUrl RemoteConfig::NotificationCenterUri() const {
  PENDING;
}
QStringList RemoteConfig::WebViewBlacklistedDomains() const {
  PENDING;
}
QColor RemoteConfig::NotificationCenterBackgroundColor() const {
  PENDING;
}
QColor RemoteConfig::NotificationCenterWindowColorMultiplier() const {
  PENDING;
}
qint64 RemoteConfig::CacheSizeBytes() const {
  PENDING;
}
double RemoteConfig::BannerShowTimeSpan() const {
  PENDING;
}
double RemoteConfig::AdQualityAnalysisTimeSpan() const {
  PENDING;
}

QString GameConfig::SDKversion() {
  PENDING;
}
int GameConfig::BuildNumber() {
  PENDING;
}
const QStringList& Constants::GameUnique::APP_BUNDLE_ID::ALL_BUNDLE_IDS() {
  PENDING;
}
bool Constants::GameUnique::APP_BUNDLE_ID::IsSelf(const QString&) {
  PENDING;
}

// ServiceStarter::CreateServices asks this after its last step, outside the try block in Run, so
// an error from here ends that task.
bool TermsAgreement::AreTermsAgreed() {
  PENDING;
}
// The callback is neither kept nor called; the caller learns of this through the error.
void TermsAgreement::AgreedImmediate(std::function<void()>) {
  PENDING;
}
Task<> TermsAgreement::WaitForTermsAgreementAsync() {
  PENDING;
}
bool PrivacyManager::IsTrackingAllowed() {
  PENDING;
}
void PrivacyManager::WhenTrackingAllowed(std::function<void()>) {
  PENDING;
}
bool CheckNetworkHandler::IsConnected() const {
  PENDING;
}

// Answers instead of throwing, so a caller that asks takes the path of an ordinary run.
bool TestLoops::IsTestScenario() {
  return false;
}
// There is no number to give while IsTestScenario is false, so callers must ask that first.
int TestLoops::ScenarioNum() {
  PENDING;
}
