// The solitaire game's hook into the ad mediator: the bottom banner follows the game's own moments.
#pragma once

#include "ads/mediator/AdMediatorConfiguration.h"
#include "framework/lifetime/Singleton.h"

/// Made together with the mediator, which finds it as its configuration service. It keeps the default free-play rule.
class SolitaireAdMediatorConfiguration final : public Singleton<SolitaireAdMediatorConfiguration>,
                                               public DefaultAdMediatorConfiguration {
  Q_OBJECT

 public:
  /// The banner shows after a loss, a forfeit and the end of the win animation, and goes when the game is left.
  void OnAdMediatorCreated(AdMediator& mediator) override;
};
