/*
 * While enabled, it reacts to the play gate's dismissal event by giving the listed buttons back
 * and, if the flag asks for it, loading the game scene again.
 */
#include "shell/play/AdSkipHandler.h"

#include "engine/core/WeakListProperty.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/ULog.h"
#include "shell/play/PlayHandler.h"

namespace {

constexpr auto kPrefix = "AdSkipHandler: ";

}  // namespace

QQmlListProperty<AbstractButton> AdSkipHandler::ButtonsToEnable() {
  return WeakListProperty(this, _buttonsToEnable);
}

void AdSkipHandler::OnEnable() {
  ListenWhileEnabled(PlayHandler::OnAdDismissed, &AdSkipHandler::OnAdDismissed);
}

void AdSkipHandler::OnAdDismissed() {
  ULog::Log(QString(kPrefix) + "OnAdDismissed: making the buttons usable again");
  for (AbstractButton* button : std::as_const(_buttonsToEnable)) {
    // The list holds weak pointers, so a button destroyed since it was listed reads as null and is
    // skipped.
    if (button) button->SetInteractable(true);
  }
  if (!ReloadGameScene) return;
  ULog::Log(QString(kPrefix) + "OnAdDismissed: reloading game scene");
  Scenes::Load("game");
}

#include "moc_AdSkipHandler.cpp"
