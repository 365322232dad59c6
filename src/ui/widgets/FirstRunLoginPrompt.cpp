#include "ui/widgets/FirstRunLoginPrompt.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"
#include "data/config/Constants.h"
#include "engine/tasks/Wait.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"

void FirstRunLoginPrompt::OnStart() {
  StartRoutine(PromptWhenTheGameIsIdle());
}

Routine FirstRunLoginPrompt::PromptWhenTheGameIsIdle() {
  if (std::exchange(_alreadyDisplayed, true)) co_return;
  // Creation is allowed, but only in a run that did not boot: the boot makes the backend in its own order.
  co_await Wait::Until([] { return BackendManager::IsReady(!FrameworkHooks::Get().startedInBootScene()); });
  co_await Wait::Until([] { return SceneChecker::IsGameSceneActive() && !SceneChecker::IsLoading(); });

  QQuickItem* container = switchAccountContainerAnimator ? switchAccountContainerAnimator->Item() : nullptr;
  if (Constants::Prefs::IsFirstRun() && Auth::User().IsLimitedAccount()) {
    ULog::LogVerbose("FirstRunLoginPrompt: showing user login button");
    SceneObject::SetActive(container, true);
    // The invitation is for a guest: one who becomes a player with an account, however that happens while the game is
    // up, is no longer invited.
    Auth::IdentityChanged().Subscribe(Owner(this), [this](Auth::IProxyUser& user) {
      if (!user.IsLimitedAccount()) OnCloseButtonPressed();
    });
  } else {
    SceneObject::SetActive(container, false);
    SceneObject::Destroy(nonPersistentCanvas);
  }
}

void FirstRunLoginPrompt::OnButtonPressed() {
  // First, so that the prompt goes away even if a listener fails.
  OnCloseButtonPressed();
  Pressed.Raise();
}

void FirstRunLoginPrompt::OnCloseButtonPressed() {
  if (switchAccountContainerAnimator) switchAccountContainerAnimator->SetTrigger(kCloseTrigger);
}

void FirstRunLoginPrompt::OnAnimationFinished() {
  SceneObject::Destroy(nonPersistentCanvas);
}

#include "moc_FirstRunLoginPrompt.cpp"
