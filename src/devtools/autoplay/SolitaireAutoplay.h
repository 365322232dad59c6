// The developer's entry points to the bot and the replays, for a developer menu in the game scene.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "engine/tasks/Routine.h"

/// Each runs on the scene's `Compute` and stops with it. A failure is written to the console and shown in an alert.
class SolitaireAutoplay : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QObject::QObject;

  /// This game's deal and moves, to the data folder's "replay.json".
  Q_INVOKABLE void SaveReplay();
  /// Each deals its file's game afresh and plays it: the replay folder's "replay.json", "replay_win.json" (to a game
  /// nearly won) and "replay_autowin.json" (to the offer to finish automatically).
  Q_INVOKABLE void RunLastReplay();
  Q_INVOKABLE void RunToAlmostWin();
  Q_INVOKABLE void RunToAutoWin();
  /// The bot follows the hints to the end of the game, with taps or with drags.
  Q_INVOKABLE void PlayUsingHintsTap();
  Q_INVOKABLE void PlayUsingHintsDrag();
  Q_INVOKABLE void PrintCardsInFlight();

  /// The last routine started here.
  RoutineHandle Running() const { return _running; }

 private:
  void Start(Routine routine, const QString& what);
  Routine ReportFailure(Routine routine, QString what);
  static void Fail(const QString& what, const QString& reason);

  RoutineHandle _running;
};
