/*
 * Puts a question of its own ahead of the rating prompt: a qualifying win opens the dialog, and
 * the thumbs-up button then goes on to RateHandler. OnCreate registers the object as a service
 * when the platform fits and the question is still open, and CanUserRateGame picks between this
 * question and the default conditions. A stored preference remembers the question across runs,
 * while a static flag shared by all instances makes CanUserRateGame refuse for the rest of the
 * run.
 */
#include "game/lifecycle/EarlyRatingRequestTrigger.h"

#include "data/config/Constants.h"
#include "data/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/DisplayLevelManager.h"
#include "framework/lifetime/RootSingleton.h"
#include "framework/logging/ULogPrefixer.h"

namespace {

constexpr auto kMADE_EARLY_REQUEST_KEY = "__kEarlyRatingViewed";
constexpr auto kThumbsDownTrigger = "Thumbs Down";
constexpr auto kCloseTrigger = "Close";

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<EarlyRatingRequestTrigger>();
  return log;
}

/// The ordinary conditions, opened up to guests and without the server's say.
class EarlyRatingConditions final : public RateHandler::DefaultRateConditionController {
 public:
  explicit EarlyRatingConditions(int minProgress) : _minProgress(minProgress) {
    if (minProgress <= 0) throw ArgumentOutOfRangeError("minProgress");
  }

 private:
  bool IsRatingAvailable() const override { return true; }
  bool LimitedAccountsAllowed() const override { return true; }
  // With a minimum of 3, a game with levels needs a current level of at least 3, and one without
  // levels needs 3 counted wins.
  bool HasMadeEnoughProgress() const override {
    if (GameConfig::HasLevels()) return DisplayLevelManager::CurrentLevel() >= _minProgress;
    return Preferences::GetInt(Constants::Prefs::kNumWins) >= _minProgress;
  }

  int _minProgress;
};

}  // namespace

bool EarlyRatingRequestTrigger::HasAlreadyHappened() {
  return _askedUserAboutFun || Preferences::GetInt(kMADE_EARLY_REQUEST_KEY) != 0;
}

void EarlyRatingRequestTrigger::SetHasAlreadyHappened(bool hasHappened) {
  Preferences::SetInt(kMADE_EARLY_REQUEST_KEY, hasHappened ? 1 : 0);
  Preferences::Save();
  // The flag in memory is only ever raised: passing false clears the stored value, but once it was
  // set in this run, HasAlreadyHappened stays true until the process ends.
  _askedUserAboutFun |= hasHappened;
}

void EarlyRatingRequestTrigger::OnCreate() {
  if (!_applicablePlatforms)
    return Log().LogWarning("no platforms selected, so early rating request will never be shown");

  // Whatever is not an iOS build is matched against the Android flag.
  const bool isForThisPlatform = _applicablePlatforms.testFlag(Application::Build().isIos ? Ios : Android);
  if (!isForThisPlatform || HasAlreadyHappened()) return SceneObject::Destroy(Item());

  RootSingleton::RegisterService(this);
  _isRegistered = true;
}

void EarlyRatingRequestTrigger::OnDestroy() {
  if (_isRegistered) RootSingleton::UnregisterService(this);
}

bool EarlyRatingRequestTrigger::CanUserRateGame(RateHandler::RateContext context) {
  if (_askedUserAboutFun) return false;

  const bool isRightPlayer = !_mustBeNewUser || Constants::Prefs::IsFirstRun();
  if (context != RateHandler::RateContext::GameWin || !isRightPlayer || HasAlreadyHappened()) {
    return RateHandler::DefaultRateConditionController().CanUserRateGame(context);
  }
  // The minimum is checked when the conditions are built, so a value below 1 throws here, at the
  // first win that gets this far, and not when the scene loads.
  if (EarlyRatingConditions(_minProgress).CanUserRateGame(context)) AskAboutFun();
  return false;
}

void EarlyRatingRequestTrigger::OnThumbsUpButtonPressed() {
  Log().Log("user confirmed to be having fun, yay");
  _ratingRequestDialogAnimator->SetTrigger(kCloseTrigger);
  // Opens the rating directly, because CanUserRateGame answers false once the question was asked
  // in this run.
  RateHandler::Instance()->ShowRateDialog();
}

void EarlyRatingRequestTrigger::OnThumbsDownButtonPressed() {
  Log().LogError("user is not having fun :(");
  _ratingRequestDialogAnimator->SetTrigger(kThumbsDownTrigger);
}

void EarlyRatingRequestTrigger::OnCloseButtonPressed() {
  _ratingRequestDialogAnimator->SetTrigger(kCloseTrigger);
}

void EarlyRatingRequestTrigger::AskAboutFun() {
  Log().Log("asking user if they're having fun");
  // Recorded before the dialog appears, so quitting the app while it is open still counts as
  // asked.
  SetHasAlreadyHappened(true);
  SceneObject::SetActive(_ratingRequestDialogAnimator->Item(), true);
  ApplyParticleSize();
}

void EarlyRatingRequestTrigger::ApplyParticleSize() {
  if (!_particles || !_viewCamera) return;
  const QVariant orthographicSize = _viewCamera->property("orthographicSize");
  if (!orthographicSize.isValid()) return Log().LogError("viewCamera is not orthographic");
  // With the default original size of 7, a camera size of 14 gives a scale of 2.
  _particles->setScale(orthographicSize.toDouble() / _originalOrthoSize);
}

#include "moc_EarlyRatingRequestTrigger.cpp"
