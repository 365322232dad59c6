// The developer's entry points to the bot and the replays, for a developer menu in the game scene.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "engine/tasks/Routine.h"

/// Each runs on the scene's `Compute` and stops with it. A failure is written to the console and shown in an alert;
/// each answers false when it failed or could not start.
class SolitaireAutoplay : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QObject::QObject;

  /// This game's deal and moves, to the data folder's "replay.json".
  Q_INVOKABLE bool SaveReplay();
  /// Each deals its file's game afresh and plays it: the replay folder's "replay.json", "replay_win.json" (to a game
  /// nearly won) and "replay_autowin.json" (to the offer to finish automatically).
  Q_INVOKABLE bool RunLastReplay();
  Q_INVOKABLE bool RunToAlmostWin();
  Q_INVOKABLE bool RunToAutoWin();
  /// The bot follows the hints to the end of the game, with taps or with drags.
  Q_INVOKABLE bool PlayUsingHintsTap();
  Q_INVOKABLE bool PlayUsingHintsDrag();
  Q_INVOKABLE bool PrintCardsInFlight();

  /// The last routine started here.
  RoutineHandle Running() const { return _running; }

 private:
  bool Start(Routine routine, const QString& what);
  /// Static, because the routine runs on the scene's `Compute` and may outlive this object.
  static Routine ReportFailure(Routine routine, QString what);
  /// False, for the caller to answer with.
  static bool Fail(const QString& what, const QString& reason);

  RoutineHandle _running;
};
