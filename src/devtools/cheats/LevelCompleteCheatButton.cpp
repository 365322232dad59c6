/*
 * Runs one cheat at a time: a press locks the listed buttons, awaits the real or the fake level
 * complete, then unlocks them and emits `finished`. `_busy` is the state that turns a second press
 * away, and `SetButtonsEnabled` changes it together with the buttons. A cheat that fails is logged
 * and shown as an alert in `RunCheat`, so the error does not travel on to `Press`.
 */
#include "devtools/cheats/LevelCompleteCheatButton.h"

#include "engine/Application.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "game/rewards/PointsAnimation.h"
#include "shell/alerts/Alert.h"

QQmlListProperty<AbstractButton> LevelCompleteCheatButton::ButtonsToDisable() {
  return WeakListProperty(this, _buttonsToDisable);
}

void LevelCompleteCheatButton::SetButtonsEnabled(bool value) {
  for (const auto& button : _buttonsToDisable) {
    // The list holds `QPointer`s, which turn null when their button is destroyed, so an entry may
    // be gone by now.
    if (button) button->SetInteractable(value);
  }
  _busy = !value;
  emit busyChanged();
}

void LevelCompleteCheatButton::OnEnable() {
  // Without a points display a level complete would show nothing, so the button waits for one.
  if (EnvironmentHelper::IsStaging() && hideIfPointsAnimationDoesNotExist && !PointsAnimation::IsCreated()) {
    SceneObject::SetActive(Item(), false);
  }
}

void LevelCompleteCheatButton::OnStart() {
  if (EnvironmentHelper::IsStaging()) return;
  SceneObject::SetActive(Item(), false);
  ULog::LogError("LevelCompleteCheat not enabled for prod builds");
}

void LevelCompleteCheatButton::OnPressed() {
  // `Press` is not awaited below, so this check is what stops a second cheat from starting beside
  // a running one.
  if (_busy) return;
  TaskExtensions::FireAndForget(Press());
}

Task<> LevelCompleteCheatButton::Press() {
  SetButtonsEnabled(false);
  // Whatever the cheat did, the buttons come back.
  co_await RunCheat().Settled();
  SetButtonsEnabled(true);
  emit finished();
}

Task<> LevelCompleteCheatButton::RunCheat() {
  if (EnvironmentHelper::IsProduction()) {
    co_await Wait::Seconds(kRefusalSeconds);
    ULog::LogError("only available in staging builds");
    co_return;
  }
  const CancellationToken exit = Application::ExitToken();
  // `Settled` hands back the ended task instead of throwing, so a failure can be read from it
  // below.
  const Task<> cheat =
      co_await (useRealLevelComplete ? ZorvoSdkCheats::RewardUserWithLevelComplete(exit, _numLevelCompletes)
                                     : ZorvoSdkCheats::RewardUserWithFakeLevelComplete(exit, _fake))
          .Settled();
  if (cheat.Failed()) {
    ULog::Log(cheat.Failure(), "LevelCompleteCheatButton");
    Alert::SomethingWentWrong().Show();
  }
}

#include "moc_LevelCompleteCheatButton.cpp"
