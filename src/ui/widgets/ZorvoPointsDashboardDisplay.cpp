/*
 * Writes the balance into the text item, either when an owner calls the setters or, with listening
 * on, through Show from OnEnable and each later configuration update. Without a text item the
 * setters do nothing.
 */
#include "ui/widgets/ZorvoPointsDashboardDisplay.h"

#include "data/user_data/UserDataManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/Formatting.h"

void ZorvoPointsDashboardDisplay::SetPoints(int points) {
  if (_pointsText) _pointsText->setProperty("text", Formatting::FormatZorvoPoints(points));
}

void ZorvoPointsDashboardDisplay::SetUnknown() {
  if (_pointsText) _pointsText->setProperty("text", kUnknown);
}

bool ZorvoPointsDashboardDisplay::CoinVisible() const {
  return SceneObject::IsActiveSelf(_zorvoCoin);
}

void ZorvoPointsDashboardDisplay::SetCoinVisible(bool isVisible) {
  SceneObject::SetActive(_zorvoCoin, isVisible);
}

void ZorvoPointsDashboardDisplay::Fade(double startValue, double endValue, double duration,
                                       std::function<void()> onEnd) {
  QQuickItem* display = Item();
  // Set at once, so the display does not keep its old opacity until the tween's first step.
  display->setOpacity(startValue);
  Tweens::Value(display, startValue, endValue, duration, [display](double opacity) { display->setOpacity(opacity); })
      .Unscaled()
      .OnComplete([onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
      });
}

void ZorvoPointsDashboardDisplay::OnEnable() {
  if (!_listenToUserRewardConfigUpdates) return;
  ListenWhileEnabled(UserDataManager::UserRewardConfigUpdated, &ZorvoPointsDashboardDisplay::Show);
  // Listening brings only later values, so the cached one is shown now; a null one gives the
  // unknown marker.
  Show(UserDataManager::Instance()->GetUserRewardConfigCachedValue());
}

void ZorvoPointsDashboardDisplay::Show(const std::shared_ptr<UserRewardConfig>& config) {
  if (config) {
    SetPoints(config->ZorvoPoints());
  } else {
    SetUnknown();
  }
}

#include "moc_ZorvoPointsDashboardDisplay.cpp"
