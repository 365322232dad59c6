// The dialog after a battle: the player's score as it was sent, then, once the server has answered, the opponent's
// score and who won.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include "engagement/battle/BattleConfig.h"
#include "engagement/battle/BattleResult.h"
#include "engine/scene/Component.h"

// Keeps no score or battle of its own: what it is given goes straight into the items that QML
// assigns through the properties. The pointers turn null when their item is destroyed, which the
// text writes check for.
class PostBattleDialogController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* dialogRoot MEMBER _dialogRoot)
  Q_PROPERTY(QQuickItem* opponentSpinner MEMBER _opponentSpinner)
  Q_PROPERTY(QQuickItem* playButtonContainerSpinner MEMBER _playButtonContainerSpinner)
  Q_PROPERTY(QQuickItem* playButtonContainer MEMBER _playButtonContainer)
  Q_PROPERTY(QQuickItem* playerWins MEMBER _playerWins)
  Q_PROPERTY(QQuickItem* opponentWins MEMBER _opponentWins)
  /// The text items among these have `text` set.
  Q_PROPERTY(QQuickItem* playerName MEMBER _playerName)
  Q_PROPERTY(QQuickItem* playerScore MEMBER _playerScore)
  Q_PROPERTY(QQuickItem* playerTotalScore MEMBER _playerTotalScore)
  Q_PROPERTY(QQuickItem* levelCompletionBonus MEMBER _levelCompletionBonus)
  Q_PROPERTY(QQuickItem* timeBonus MEMBER _timeBonus)
  Q_PROPERTY(QQuickItem* timeBonusContainer MEMBER _timeBonusContainer)
  Q_PROPERTY(QQuickItem* moveBonus MEMBER _moveBonus)
  Q_PROPERTY(QQuickItem* moveBonusContainer MEMBER _moveBonusContainer)
  Q_PROPERTY(QQuickItem* levelComplete MEMBER _levelComplete)
  Q_PROPERTY(QQuickItem* levelIncomplete MEMBER _levelIncomplete)
  Q_PROPERTY(QQuickItem* opponentPanel MEMBER _opponentPanel)
  Q_PROPERTY(QQuickItem* opponentName MEMBER _opponentName)
  Q_PROPERTY(QQuickItem* opponentScore MEMBER _opponentScore)

 public:
  // A null `config` leaves the opponent's name as it stands; the player's figures are written and
  // the dialog opens either way.
  virtual void Show(std::shared_ptr<const BattleConfig> config, const BattleResult::PlayerParameters& playerParameters);
  /// Throws `ArgumentNullError` without a result.
  virtual void SetBattleResult(std::shared_ptr<const BattleResult> result);

 protected:
  /// Made ready for the next battle: waiting for an opponent.
  void OnDisable() override;

 private:
  // Started by `OnDisable` without being waited for; the text item is looked at only once the name
  // has arrived.
  Task<> ShowPlayerName();

  QPointer<QQuickItem> _dialogRoot;
  // On while the answer is awaited; `SetBattleResult` turns it off as it shows `_opponentPanel`.
  QPointer<QQuickItem> _opponentSpinner;
  QPointer<QQuickItem> _playButtonContainerSpinner;
  QPointer<QQuickItem> _playButtonContainer;
  // After a result exactly one of this and `_opponentWins` is switched on, by `DidWin`;
  // `OnDisable` hides both.
  QPointer<QQuickItem> _playerWins;
  QPointer<QQuickItem> _opponentWins;
  QPointer<QQuickItem> _playerName;
  QPointer<QQuickItem> _playerScore;
  QPointer<QQuickItem> _playerTotalScore;
  QPointer<QQuickItem> _levelCompletionBonus;
  QPointer<QQuickItem> _timeBonus;
  // Follows `ShowTimeBonus` and not the amount: a bonus of 0 with the flag set still appears.
  QPointer<QQuickItem> _timeBonusContainer;
  QPointer<QQuickItem> _moveBonus;
  QPointer<QQuickItem> _moveBonusContainer;
  QPointer<QQuickItem> _levelComplete;
  QPointer<QQuickItem> _levelIncomplete;
  QPointer<QQuickItem> _opponentPanel;
  // Reads "Searching..." after `OnDisable`, then the config's name, then the result's, each
  // overwriting the one before.
  QPointer<QQuickItem> _opponentName;
  QPointer<QQuickItem> _opponentScore;
};
