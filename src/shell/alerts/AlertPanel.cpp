/*
 * Puts one alert at a time on the screen and routes its buttons back to it. Show fills the text
 * properties and both buttons, turns the panel on and pauses a running game. A click goes through
 * Click to the button's handler and, if the button asks for it, on to Dismiss, which hides the
 * panel, resumes the game and lastly calls the owner's callback.
 */
#include "shell/alerts/AlertPanel.h"

#include "data/config/Constants.h"
#include "engine/core/Console.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneChecker.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/sound/SoundEffects.h"

namespace {

AlertPanel* FromTemplate() {
  QQmlComponent* source = Resources::LoadTemplate(Constants::Templates::ALERT);
  auto* panel = source ? Find::On<AlertPanel>(Resources::Instantiate(source)) : nullptr;
  if (!panel) throw InvalidOperationError("The alert template is missing or carries no AlertPanel");
  return panel;
}

bool IsGameInState(PlatformGameState state) {
  return SceneChecker::SceneActive("game") && PlatformGameManager::Instance() &&
         PlatformGameManager::GameStatus() == state;
}

void PauseGame() {
  if (!IsGameInState(PlatformGameState::Playing)) return;
  Console::Log("AlertPanel: Pausing the game.");
  PlatformGameManager::Instance()->GamePause();
}

void ResumeGame() {
  if (!IsGameInState(PlatformGameState::Pause)) return;
  Console::Log("AlertPanel: Resuming the game.");
  PlatformGameManager::Instance()->GamePlaying();
}

}  // namespace

AlertPanel* AlertPanel::Instance() {
  static QPointer<AlertPanel> panel;
  // The pointer clears itself when the panel is destroyed, so a later call searches again instead
  // of returning a dead panel.
  if (IsLive(panel)) return panel;

  panel = Find::OfType<AlertPanel>();
  if (!panel) panel = FromTemplate();
  Scenes::MakePersistent(panel->Item());
  return panel;
}

void AlertPanel::Show(Alert alert) {
  Console::Log("AlertPanel.Show()");
  _currentAlert = alert;
  // Numbers this showing, so that Click can tell whether the panel has moved on to another alert.
  ++_showCount;

  _titleText = alert.Title();
  _messageText = alert.Message();
  _messageIsStyled = alert.MessageIsStyled();
  emit textChanged();
  SetUp(*_positiveButton, alert.PositiveButton());
  SetUp(*_negativeButton, alert.NegativeButton());
  SceneObject::SetActive(_alertPanelObject, true);

  SoundEffects::PlayIfPresent(&SoundEffects::uiAlert);
  PauseGame();
}

void AlertPanel::Dismiss() {
  // Emptied before any callback runs, so a second Dismiss from inside one returns at the next
  // line.
  const auto alert = std::exchange(_currentAlert, std::nullopt);
  if (!alert) return;

  SceneObject::SetActive(_alertPanelObject, false);
  std::invoke(alert->OnDismiss());
  // Comes before the last callback: if that shows another alert, its pause must not be undone by
  // this resume.
  Console::Guarded(ResumeGame);
  // A copy, because showing the next alert replaces the callback while it runs.
  std::invoke(Alert::Action(_onDismiss));
}

void AlertPanel::SetUp(AbstractButton& button, const std::optional<Alert::AlertButton>& content) {
  // Drops the previous alert's subscription; otherwise one click would run both handlers.
  button.Clicked.Clear();
  SceneObject::SetActive(&button, content.has_value());
  if (!content) return;
  button.SetText(content->Title);
  // The closure keeps its own copy of the button, as the alert given to Show is gone by the time
  // of a click.
  button.Clicked.Subscribe(this, [this, content = *content] { Click(content); });
}

void AlertPanel::Click(const Alert::AlertButton& content) {
  // Say showing 3 is clicked. If its handler dismisses it and alert 4 comes up, the count is 4 and
  // alert 4 stays. If nothing follows, the count is still 3 and the extra Dismiss finds no alert.
  const int clickedShowing = _showCount;
  content.Handler();
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  // The handler may have dismissed its own alert, and the panel may be showing the next one by now.
  if (content.DismissOnClick && _showCount == clickedShowing) Dismiss();
}

#include "moc_AlertPanel.cpp"
