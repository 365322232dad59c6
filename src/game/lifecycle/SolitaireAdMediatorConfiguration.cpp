#include "game/lifecycle/SolitaireAdMediatorConfiguration.h"

#include "ads/mediator/AdMediator.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/table/RectangleWinAnimation.h"

void SolitaireAdMediatorConfiguration::OnAdMediatorCreated(AdMediator& mediator) {
  const QPointer<AdMediator> target = &mediator;
  const auto showBanner = [target] {
    if (target) target->ShowBanner();
  };
  PlatformGameManager::OnGameLose.Subscribe(target, showBanner);
  PlatformGameManager::OnGameForfeit.Subscribe(target, showBanner);
  PlatformGameManager::OnGameLeave.Subscribe(target, [target] {
    if (target) target->DismissBanner();
  });
  RectangleWinAnimation::OnAnimationFinished.Subscribe(target, showBanner);
}

#include "moc_SolitaireAdMediatorConfiguration.cpp"
