// The gate that a player passes before each game. It tells everyone when the game may start.
#pragma once

#include "framework/lifetime/SingleInstance.h"

class PlayHandler : public SingleInstance<PlayHandler> {
  Q_OBJECT
  QML_ELEMENT
  /// Lets the game start also while the active scene is neither the loading screen nor a game.
  Q_PROPERTY(bool postAdWatchFromDashboard MEMBER PostAdWatchFromDashboard)

 public:
  /// The game may start.
  static inline Event<> PostAdWatch;
  /// The play popup was closed without playing.
  static inline Event<> OnDismissPopup;

  bool PostAdWatchFromDashboard = false;

  /// With no ad to show, the gate opens inside this call.
  Q_INVOKABLE void ShowAd();

 private:
  void PostAd() const;
};
