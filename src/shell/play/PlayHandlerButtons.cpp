// The play gate's buttons and its optional play popup.

#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/ULog.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/play/PlayHandler.h"

namespace {

// The pointers are weak: a button that no longer exists reads as null and is passed over.
void SetInteractable(const QList<QPointer<AbstractButton>>& buttons, bool isInteractable) {
  for (AbstractButton* button : buttons) {
    if (button) button->SetInteractable(isInteractable);
  }
}

}  // namespace

QQmlListProperty<AbstractButton> PlayHandler::InteractiveButtons() {
  return WeakListProperty(this, _interactiveButtons);
}

QQmlListProperty<AbstractButton> PlayHandler::Buttons() {
  return WeakListProperty(this, _buttons);
}

// Each enabling undoes the `ToggleButtons(false)` of an earlier press. `GameSceneIsReused` is read
// only at this moment, so a change made while enabled takes effect at the next enabling.
void PlayHandler::OnEnable() {
  ToggleButtons(true);
  if (GameSceneIsReused) ListenWhileEnabled(PlatformGameManager::OnGameStart, &PlayHandler::RestoreInteractiveButtons);
}

void PlayHandler::ToggleButtons(bool active) {
  Console::Log(Format("PlayHandler: ToggleButtons({0})", active));
  SetInteractable(_buttons, active);
}

void PlayHandler::RestoreInteractiveButtons() {
  SetInteractable(_interactiveButtons, true);
}

void PlayHandler::PrePlay() {
  Console::Log("PlayHandler: PrePlay()");
  const QString active = Scenes::Active()->Name();
  // Any scene name containing "game" goes to the ad gate, but the dashboard must match exactly. In
  // any other scene the call does nothing.
  if (active.contains("game")) return ShowAd();
  if (active != "dashboard") return;
  if (!Loader) return Console::Error("PlayHandler: PrePlay() has no Loader attached!");
  Loader->LoadSceneAsync();
}

void PlayHandler::ShowPopup() {
  Console::Log("PlayHandler: ShowPopup()");
  if (!PlayPopup) return Console::Error("PlayHandler: ShowPopup() doesn't have a PlayPopup!");
  Console::Log("PlayHandler: Setting PlayPopup to active");
  SceneObject::SetActive(PlayPopup, true);
}

void PlayHandler::OnClosePopupButtonPressed() {
  Console::Log("PlayHandler: OnClosePopupButtonPressed()");
  // Raised before the popup is hidden, so listeners that run at once still find it active.
  OnDismissPopup.Raise();
  SceneObject::SetActive(PlayPopup, false);
}

void PlayHandler::OnWatchAdButtonPressed() {
  Console::Log("PlayHandler: OnWatchAdButtonPressed()");
  ULog::LogEvent("ios_playagain", "ios_play_choice", 0);
  // Switched off before `PrePlay`, so the listed buttons take no second press during the pass.
  // With no ad to show, that pass is over before `PrePlay` returns.
  ToggleButtons(false);
  PrePlay();
}
