/*
 * Takes one card from server answer to visible item. The start routine waits for the user's reward
 * config, then InitializePolaroid asks the cloud function, reads the texts, downloads the clip and
 * has CreatePolaroid build the card under this item. The answer is kept in _existingData, and
 * _busyFetchingPolaroidData marks a run in progress. An empty answer or an error removes the item,
 * while cancellation or having left the dashboard keeps it.
 */
#include "shell/crosspromotion/PolaroidAd.h"

#include <QFileInfo>

#include "backend/functions/CloudFunctions.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/server/DictionaryExtensions.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/crosspromotion/Polaroid.h"
#include "ui/cache/ZorvoCache.h"

namespace {

constexpr auto kSource = "InitializePolaroid";

/// Any value in its text form; a missing one is refused.
QString Required(const Json& data, const char* key) {
  if (!data.contains(key)) throw KeyNotFoundError(QString("the card lacks ") + key);
  const Json& value = data[key];
  // dump() would leave quotes around a string, so strings are read directly. The number 12 gives
  // 12, and a JSON null gives the text null rather than an error.
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

QString OptionalText(const Json& data, const char* key) {
  // Empty means not given, which Polaroid takes as no app or no address.
  return data.contains(key) ? Required(data, key) : QString();
}

}  // namespace

void PolaroidAd::OnStart() {
  StartRoutine(InitializeWhenUserIsKnown());
}

Routine PolaroidAd::InitializeWhenUserIsKnown() {
  co_await Wait::Until([] {
    // IsCreated is tested first, so that Instance is called once the manager exists.
    return UserDataManager::IsCreated() && UserDataManager::Instance()->GetUserRewardConfigCachedValue() != nullptr;
  });
  if (!_busyFetchingPolaroidData) TaskExtensions::FireAndForget(InitializePolaroid());
}

Task<> PolaroidAd::InitializePolaroid() {
  const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const CancellationToken token = lifetime.Token();
  _busyFetchingPolaroidData = true;
  try {
    // A later call reuses the stored answer and goes on without a new request.
    if (!_existingData) {
      const auto request = std::make_shared<Json>(Json{{"placement", kPlacement}});
      const auto answer = co_await CloudFunctions::CallHttpsFunctionAsync(kPOLAROID_FUNCTION, request);
      _existingData = answer.Data;
      if (token.IsCancelled()) throw CancelledError();
    }
    const Json data = *_existingData;
    if (!data.is_object()) throw InvalidCastError("the card is not a map");
    if (data.empty()) {
      ULog::LogWarning("InitializePolaroid: no data. Probably no party power on any game left.");
      _busyFetchingPolaroidData = false;
      SceneObject::Destroy(Item());
      co_return;
    }
    // These four are mandatory: the gaps are logged together here, then Required throws at the
    // first one.
    DictionaryExtensions::LogIfMissingKeys(data, "PolaroidAd::CheckForPolaroid: missing keys ",
                                           {"videourl", "toptext", "bottomlefttext", "bottomrighttext"});
    const QString videoUrl = Required(data, "videourl");
    const QString topText = Required(data, "toptext");
    const QString bottomLeftText = Required(data, "bottomlefttext");
    const QString bottomRightText = Required(data, "bottomrighttext");
    const QString bundleId = OptionalText(data, "bundleid");
    const QString landingUrl = OptionalText(data, "landingurl");

    const QFileInfo file = co_await ZorvoCache::DownloadAsync(videoUrl);
    if (token.IsCancelled()) throw CancelledError();
    if (!file.exists()) throw Error("failed to download '" + videoUrl + "'");
    // Cleared before the checks below, whose early returns would otherwise leave it set.
    _busyFetchingPolaroidData = false;
    if (!SceneChecker::IsInDashboard()) {
      ULog::LogWarning("InitializePolaroid - no longer in dashboard. Aborting");
      co_return;
    }
    if (!Application::IsPlaying()) co_return;
    CreatePolaroid(file.absoluteFilePath(), videoUrl, landingUrl, bundleId, topText, bottomLeftText, bottomRightText);
  } catch (const CancelledError&) {
    _busyFetchingPolaroidData = false;
    ULog::LogWarning("InitializePolaroid - task was canceled");
  } catch (...) {
    _busyFetchingPolaroidData = false;
    ULog::Log(std::current_exception(), kSource, false, true);
    // Also reached when CreatePolaroid throws over a template without a card.
    SceneObject::Destroy(Item());
  }
}

void PolaroidAd::CreatePolaroid(const QString& videoFile, const QString& videoUrl, const QString& landingUrl,
                                const QString& bundleId, const QString& topText, const QString& bottomLeftText,
                                const QString& bottomRightText) {
  // Removes the earlier card, so that a repeated call does not stack two.
  DestroyPolaroidIfPresent();
  _polaroidInstance = Resources::Instantiate(polaroidTemplate, Item());
  auto* polaroid = Find::On<Polaroid>(_polaroidInstance);
  if (!polaroid) throw InvalidOperationError("the card's template has no card");
  polaroid->CreatePolaroid(videoFile, videoUrl, landingUrl, bundleId, topText, bottomLeftText, bottomRightText);
}

void PolaroidAd::DestroyPolaroidIfPresent() {
  if (!Application::IsPlaying() || !_polaroidInstance) return;
  SceneObject::Destroy(_polaroidInstance);
  // Reset by hand, because the QPointer clears itself only when the object is really gone, which
  // may be later than the call above.
  _polaroidInstance = nullptr;
}

#include "moc_PolaroidAd.cpp"
