// The play screen: its buttons, moves and clock, each deal, pause and resume, and how a game ends.
#pragma once

#include "engine/input/AbstractButton.h"
#include "engine/motion/Tween.h"
#include "framework/lifetime/SingleInstance.h"
#include "game/lifecycle/ButtonManager.h"

class PlayGameController : public SingleInstance<PlayGameController> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ButtonManager* buttonManager MEMBER buttonManager)
  Q_PROPERTY(QQuickItem* playGame MEMBER PlayGame)
  Q_PROPERTY(AbstractButton* newGameButton MEMBER m_NewGame)
  Q_PROPERTY(AbstractButton* hintButton MEMBER m_Hint)
  Q_PROPERTY(AbstractButton* undoButton MEMBER m_Undo)
  Q_PROPERTY(AbstractButton* settingButton MEMBER m_Setting)
  Q_PROPERTY(AbstractButton* backButton MEMBER Back)
  Q_PROPERTY(QQuickItem* losePopUp MEMBER LosePopUp)
  Q_PROPERTY(QQuickItem* autoWinPopUp MEMBER AutoWinPopUp)

  Q_PROPERTY(QString moveText READ MoveText NOTIFY countersChanged)
  Q_PROPERTY(QString timeText READ TimeText NOTIFY countersChanged)
  // Only as a game is won: the hidden win panel would otherwise lay itself out again, and draw the table, every
  // second of play.
  Q_PROPERTY(QString winMoveText READ WinMoveText NOTIFY winCountersChanged)
  Q_PROPERTY(QString winTimeText READ WinTimeText NOTIFY winCountersChanged)
  Q_PROPERTY(QString undoText READ UndoText NOTIFY isAutoChanged)
  /// The undo button runs the automatic finish instead.
  Q_PROPERTY(bool isAuto MEMBER isAuto NOTIFY isAutoChanged)

 public:
  void ShowPlayGame();
  void HidePlayGame();

  /// The first deal of the scene.
  void StartGame();
  void NewGame();

  int MoveCount() const { return m_MoveCount; }
  void CountMove();
  /// Counts a second at once and then every second. Does nothing while the clock runs.
  void StartTimeCount();
  void StopTimeCount() { _clock.Kill(); }
  /// After `ActiveUI(false)`, for a game that has begun.
  void ResumeTimeCount();

  /// Turning the buttons off also stops the clock.
  void ActiveUI(bool isPlay);
  void ActiveHintButton(bool isShow);

  void ShowWin();
  void ShowLose();
  void ShowAutoWin();

  Q_INVOKABLE void Hint();
  Q_INVOKABLE void Undo();
  Q_INVOKABLE void OnSettingClick();
  Q_INVOKABLE void OnButtonBackClick();
  Q_INVOKABLE void RunAutoWin();
  Q_INVOKABLE void HideAutoPopUp();
  Q_INVOKABLE void RunLose();

  QString MoveText() const;
  QString TimeText() const;
  QString WinMoveText() const;
  QString WinTimeText() const;
  QString UndoText() const { return isAuto ? "Auto" : "Undo"; }

 signals:
  void countersChanged();
  void winCountersChanged();
  void isAutoChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GamePlaying();
  void GamePause();
  void PostAd();
  void NewStartGame();
  void ContinueNewGame();
  void BeginDeal();

  void RunWin();
  void SaveGame() const;
  void OnWinAnimationFinished();
  void HideLosePopUp();

  void AddTime();
  void ToggleShowButtons(bool active);
  void ShowAutoWinButton(bool isShow);

  QPointer<ButtonManager> buttonManager;
  QPointer<QQuickItem> PlayGame;
  QPointer<AbstractButton> m_NewGame;
  QPointer<AbstractButton> m_Hint;
  QPointer<AbstractButton> m_Undo;
  QPointer<AbstractButton> m_Setting;
  QPointer<AbstractButton> Back;
  QPointer<QQuickItem> LosePopUp;
  QPointer<QQuickItem> AutoWinPopUp;

  bool isPlayGame = false;
  bool isAuto = false;
  int m_MoveCount = 0;
  int m_Time = 0;
  Tween _clock;
};
