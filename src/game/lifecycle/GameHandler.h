// The platform's side of a game's life: another game, the way back to the dashboard, and the count of games between.
#pragma once

#include "engine/views/SceneLoader.h"
#include "framework/lifetime/SingleInstance.h"
#include "shell/play/PlayHandler.h"

class GameHandler : public SingleInstance<GameHandler> {
  Q_OBJECT
  QML_ELEMENT
  /// Two optional variants of a forfeit button, for Android and for iOS.
  Q_PROPERTY(QQuickItem* forfeitButtonAd MEMBER ForfeitButtonAd)
  Q_PROPERTY(QQuickItem* forfeitButtonFree MEMBER ForfeitButtonFree)
  Q_PROPERTY(SceneLoader* loadingScreen MEMBER LoadingScreen)
  Q_PROPERTY(PlayHandler* playHandler MEMBER _playHandler)

 public:
  QPointer<QQuickItem> ForfeitButtonAd;
  QPointer<QQuickItem> ForfeitButtonFree;
  QPointer<SceneLoader> LoadingScreen;

  /// Goes through the player's popups and the play gate, or to the dashboard once the period's maximum is earned.
  Q_INVOKABLE void KeepPlaying();
  Q_INVOKABLE void BackToDashboard();
  /// Hands over to the play gate.
  Q_INVOKABLE void PrePlay();
  Q_INVOKABLE void RestartGame();
  bool HasPlays() const { return CanPlayAgain(); }

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  bool CanPlayAgain() const;
  Task<> CheckForPopups();
  void GamePlayed();
  void GameWin();
  void LevelComplete();

  QPointer<PlayHandler> _playHandler;
  bool _returningToDashboard = false;
};
