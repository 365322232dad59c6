// The play screen's link to the platform: whether undo is offered, and asking before a new game or leaving.
#pragma once

#include "engine/input/AbstractButton.h"
#include "game/lifecycle/GameHandler.h"

class SolitaireGameHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(GameHandler* gameHandler MEMBER gameHandler)
  Q_PROPERTY(QQuickItem* confirmationPopup MEMBER NewGame_ConfirmationPopup)
  Q_PROPERTY(QQuickItem* undoButton MEMBER undoButton)

 public:
  /// The remote setting that offers undo, as the service that holds the remote settings tells it.
  struct ICheatSetting {
    virtual ~ICheatSetting() = default;
    virtual bool IsServerRemoteConfigInitialized() const = 0;
    virtual bool GameCheatsEnabled() const = 0;
  };

  /// Nothing until the remote settings have arrived.
  static std::optional<bool> GameCheatsEnabled();

  Q_INVOKABLE void OnBackButtonPressed();
  Q_INVOKABLE void OnNewGameButtonPressed();
  Q_INVOKABLE void OnConfirmNewGameButtonPressed();
  Q_INVOKABLE void OnCancelNewGameButtonPressed();

 protected:
  void OnStart() override;

 private:
  Routine OfferUndoIfAllowed();

  QPointer<GameHandler> gameHandler;
  QPointer<QQuickItem> NewGame_ConfirmationPopup;
  QPointer<QQuickItem> undoButton;
};
