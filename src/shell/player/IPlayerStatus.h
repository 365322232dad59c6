// What the game's lifecycle and the rating prompt need to know of the player's account.
#pragma once

#include "engine/tasks/Task.h"

/// A component that implements it registers with `RootSingleton`. Until one does, there is no user and no result.
class IPlayerStatus {
 public:
  virtual ~IPlayerStatus() = default;

  /// Null while none is registered.
  static IPlayerStatus* Locate();

  /// A guest rather than a signed-in user.
  virtual bool IsLimitedAccount() const = 0;
  virtual bool WonLastLevelPlayed() const = 0;
  /// Whether the last reported game brought the reward period to its maximum.
  virtual bool HasEarnedPeriodMax() const = 0;
  /// Whether the server lets this player be asked for a rating.
  virtual bool IsRatingAvailable() const = 0;

  /// Shows the popup messages that wait for the player, and ends when the last has closed: at once if there is none.
  virtual Task<> ShowWaitingPopups() = 0;
};
