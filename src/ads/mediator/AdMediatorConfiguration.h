// The game's hook into the ad mediator: its own banner triggers, and its rule for plays that need no ad.
#pragma once

#include <QString>

class AdMediator;

/// The mediator finds the game's one through the service registry when it starts.
class IAdMediatorConfiguration {
 public:
  virtual ~IAdMediatorConfiguration() = default;

  /// Once, when the mediator starts, so that the game can subscribe its triggers.
  virtual void OnAdMediatorCreated(AdMediator& mediator) = 0;
  /// Whether the next play needs no ad, and why.
  virtual bool NextPlayIsFree(QString& reason) = 0;
  /// A free play was used.
  virtual void DeductFreePlay() = 0;
};

/// The free-play rule that a game keeps unless it has its own: on Android every play needs its ad; elsewhere a guest,
/// or a player without points, plays free.
class DefaultAdMediatorConfiguration : public IAdMediatorConfiguration {
 public:
  bool NextPlayIsFree(QString& reason) override;
  void DeductFreePlay() override {}
};
