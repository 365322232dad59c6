#include "game/lifecycle/SolitaireAdMediatorConfiguration.h"

#include "ads/mediator/AdMediator.h"
#include "framework/logging/ULog.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/table/RectangleWinAnimation.h"

void SolitaireAdMediatorConfiguration::OnAdMediatorCreated(AdMediator& mediator) {
  const QPointer<AdMediator> target = &mediator;
  // The game's own listeners of these moments come after the mediator's, so a failure must not escape to them.
  const auto showBanner = [target] {
    try {
      if (target) target->ShowBanner();
    } catch (...) {
      ULog::Log(std::current_exception(), "SolitaireAdMediatorConfiguration:ShowBanner");
    }
  };
  PlatformGameManager::OnGameLose.Subscribe(target, showBanner);
  PlatformGameManager::OnGameForfeit.Subscribe(target, showBanner);
  PlatformGameManager::OnGameLeave.Subscribe(target, [target] {
    if (target) target->DismissBanner();
  });
  RectangleWinAnimation::OnAnimationFinished.Subscribe(target, showBanner);
}

#include "moc_SolitaireAdMediatorConfiguration.cpp"
