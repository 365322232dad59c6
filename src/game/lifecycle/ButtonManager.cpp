/*
 * Disables a list of buttons when the game is left and enables them when the popup is dismissed,
 * or after five seconds if nothing has done so before. Both ways go through SetInteractable, which
 * first drops the pending timer.
 */
#include "game/lifecycle/ButtonManager.h"

#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/play/PlayHandler.h"

namespace {

constexpr double kLockSeconds = 5;

}  // namespace

QQmlListProperty<AbstractButton> ButtonManager::List() {
  using Property = QQmlListProperty<AbstractButton>;
  // The list functions are plain function pointers and cannot capture, so the manager is found
  // through the list's object.
  static constexpr auto buttons = [](Property* list) -> auto& {
    return static_cast<ButtonManager*>(list->object)->_list;
  };
  const auto append = [](Property* list, AbstractButton* button) { buttons(list) << button; };
  const auto count = [](Property* list) { return buttons(list).size(); };
  const auto at = [](Property* list, qsizetype index) { return buttons(list)[index].data(); };
  const auto clear = [](Property* list) { buttons(list).clear(); };
  return {this, nullptr, append, count, at, clear};
}

void ButtonManager::OnEnable() {
  ListenWhileEnabled(PlatformGameManager::OnGameLeave, &ButtonManager::DisableButtons);
  ListenWhileEnabled(PlayHandler::OnDismissPopup, &ButtonManager::EnableButtons);
  EnableButtons();
}

void ButtonManager::EnableButtons() {
  Console::Log("ButtonManager: EnableButtons()");
  SetInteractable(true);
}

void ButtonManager::DisableButtons() {
  Console::Log("ButtonManager: DisableButtons()");
  SetInteractable(false);
  // Started after SetInteractable, which kills the timer; the other way round, the new one would
  // end at once and the buttons could stay locked.
  _unlock = Tweens::After(this, kLockSeconds, [this] { EnableButtons(); });
}

void ButtonManager::SetInteractable(bool isInteractable) {
  // A timer left over from an earlier lock would undo whatever has disabled the buttons since.
  _unlock.Kill();
  for (const auto& button : _list) {
    if (button) button->SetInteractable(isInteractable);
  }
}

#include "moc_ButtonManager.cpp"
