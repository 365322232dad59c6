// The dialog before a battle: the player, the opponent once the server has found one, and the button that starts it.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engagement/battle/BattleConfig.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class BattleModeManager;

class PreBattleDialogController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(BattleModeManager* battleManager MEMBER _battleManager)
  Q_PROPERTY(QQuickItem* dialogRoot MEMBER _dialogRoot)
  /// Two text items.
  Q_PROPERTY(QQuickItem* playerName MEMBER _playerName)
  Q_PROPERTY(QQuickItem* opponentName MEMBER _opponentName)
  Q_PROPERTY(AbstractButton* playButton MEMBER _playButton)

 public:
  static constexpr auto kSearchingText = "Searching...";

  /// While the server looks for an opponent: the player's name, and a play button that takes no press.
  virtual void Show();
  /// Throws `ArgumentNullError` without a battle.
  virtual void SetupUIForBattle(std::shared_ptr<const BattleConfig> battleConfig);
  /// The play button's.
  Q_INVOKABLE virtual void OnPlayButtonPressed();
  void Hide();

 private:
  Task<> ShowPlayerName();

  QPointer<BattleModeManager> _battleManager;
  QPointer<QQuickItem> _dialogRoot;
  QPointer<QQuickItem> _playerName;
  QPointer<QQuickItem> _opponentName;
  QPointer<AbstractButton> _playButton;
};
