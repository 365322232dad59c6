// The milestone of a number of games reported to the server, counted across runs.
#pragma once

#include "ads/attribution/DownFunnelEvent.h"
#include "engine/core/Lifetime.h"

class LevelCompletedTracker : public DownFunnelEvent {
  Q_OBJECT
  QML_ELEMENT
  /// The number of reported games that fires it.
  Q_PROPERTY(int triggerThreshold MEMBER triggerThreshold)
  /// Games reported while the player is a guest do not count.
  Q_PROPERTY(bool mustBeSignedIn MEMBER mustBeSignedIn)

 public:
  struct PersistentData {
    bool triggered = false;
    qint32 completedSoFar = 0;

    static auto StoredFields() {
      return std::tuple{StoredField{"triggered", &PersistentData::triggered},
                        StoredField{"completedSoFar", &PersistentData::completedSoFar}};
    }
  };

  void OnEventHandlerInitialized() override;
  bool HasTriggered() const override { return _state.triggered; }

  /// For developers: one more reported game fires it. In memory only.
  Q_INVOKABLE void SetToAlmostComplete();

 protected:
  /// It listens from the start, so that no game reported before the backend is ready is lost.
  void OnEnable() override;
  void OnDisable() override { _watching.Renew(); }
  void Trigger() override;

 private:
  void OnLevelComplete();
  void Count(int games);

  int triggerThreshold = 1;
  bool mustBeSignedIn = false;

  PersistentData _state;
  /// Games reported before the stored count was loaded; they are added to it then, never stored over it.
  int _gamesBeforeLoad = 0;
  bool _isLoaded = false;
  Lifetime _watching;
};
