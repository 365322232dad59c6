/*
 * Runs a game from its deal to its end. StartGame builds the table for the scene's first deal and
 * ContinueNewGame resets it for later ones; both finish in BeginDeal, which zeroes the counters
 * and shows the buttons again after a delay. Platform events pause and resume by setting the
 * status, the time scale and whether the table takes clicks. A win is counted and saved first,
 * then the finale plays, and only its end event shows the popup and tells the platform. A loss
 * does all of its work at once in ShowLose.
 */
#include "game/screen/PlayGameController.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/motion/Tweens.h"
#include "engine/time/Time.h"
#include "game/arcade/MapController.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "game/screen/GameRecords.h"
#include "game/screen/GameSceneManager.h"
#include "game/screen/PopupController.h"
#include "game/screen/SolitaireGameHandler.h"
#include "game/settings/AudioController.h"
#include "game/settings/SettingController.h"
#include "game/table/Compute.h"
#include "game/table/Finale.h"
#include "game/table/HintDisplay.h"
#include "game/table/Table.h"
#include "game/table/Timings.h"
#include "shell/play/PlayHandler.h"

void PlayGameController::OnEnable() {
  ListenWhileEnabled(PlatformGameManager::OnGamePlaying, &PlayGameController::GamePlaying);
  ListenWhileEnabled(PlatformGameManager::OnGamePause, &PlayGameController::GamePause);
  ListenWhileEnabled(PlayHandler::PostAdWatch, &PlayGameController::PostAd);
  ListenWhileEnabled(RectangleWinAnimation::OnAnimationFinished, &PlayGameController::OnWinAnimationFinished);
}

// Nothing would resume a game whose scene is gone, and the next scene needs its time.
void PlayGameController::OnDisable() {
  if (PlatformGameManager::GameStatus() == PlatformGameState::Pause) Time::SetScale(1);
}

void PlayGameController::ShowPlayGame() {
  Panel::SetShown(PlayGame, true);
  // Panel::Hide also sets Config::CanClickCards, so returning to the play screen makes the cards
  // clickable again.
  PopupController::Instance()->HidePopup();
}

void PlayGameController::HidePlayGame() {
  // SetShown and not Panel::Hide, which would make the cards clickable just as the play screen
  // goes out of view.
  Panel::SetShown(PlayGame, false);
}

// Deals

void PlayGameController::StartGame() {
  PlatformGameManager::Instance()->GameStart();
  // The flag is set in the same step that reads it. A second call therefore finds it true and goes
  // to NewGame, which takes the NewStartGame branch and does not come back here.
  if (std::exchange(isPlayGame, true)) return NewGame();
  ActiveUI(false);
  Table::Instance()->InitTable();
  BeginDeal();
}

void PlayGameController::NewGame() {
  PlatformGameManager::Instance()->GamePlaying();
  isPlayGame ? NewStartGame() : StartGame();
}

void PlayGameController::PostAd() {
  // Lifts the lock from leaving the last game now; its own timer would turn the buttons on in the middle of this one.
  buttonManager->EnableButtons();
  // Needed for more than the look: hiding the popup sets Config::CanClickCards, and NewStartGame
  // returns without dealing while that is false.
  PopupController::Instance()->HidePopup();
  ActiveUI(false);
  HideLosePopUp();
  Table::Instance()->EnableAllCard();
  NewGame();
}

void PlayGameController::NewStartGame() {
  Console::Log(Format("NewGame Config.IsClickCard = {0}", Config::CanClickCards));
  if (!Config::CanClickCards) return;
  AudioController::Instance()->PlayButton();
  ContinueNewGame();
}

void PlayGameController::ContinueNewGame() {
  PlatformGameManager::Instance()->GameStart();
  // First, because a win animation that is cut short shows its popup.
  Finale::Instance()->StopAnimation();
  PopupController::Instance()->HidePopup();
  HideAutoPopUp();
  HideLosePopUp();
  // Must follow HideAutoPopUp, which sets isAuto. In the other order the new game would begin with
  // an undo button that runs the automatic finish.
  ShowAutoWinButton(false);
  Table::Instance()->ResetTable();
  BeginDeal();
}

void PlayGameController::BeginDeal() {
  ActiveHintButton(false);
  Tweens::After(Table::Instance()->ThisDeal(), Timings::kDealDelay, [this] {
    Table::Instance()->BeginMovingCardsToTableaus();
    ToggleShowButtons(true);
  });
  // This does not wait for the callback above. The clock stays stopped after the deal until
  // StartTimeCount or ResumeTimeCount is called.
  StopTimeCount();
  m_Time = 0;
  m_MoveCount = 0;
  emit countersChanged();
}

// Pause

void PlayGameController::GamePlaying() {
  // Any status but Playing counts, not only Pause, so buttons and time scale are also restored
  // after a win or a loss.
  if (PlatformGameManager::GameStatus() != PlatformGameState::Playing) {
    PlatformGameManager::SetGameStatus(PlatformGameState::Playing);
    buttonManager->EnableButtons();
    // Comes after EnableButtons to take its effect back: while the win animation runs, the buttons
    // have to stay off.
    if (Finale::Instance()->IsShowAnimation()) ActiveUI(false);
    Time::SetScale(1);
  }
  Table::Instance()->EnableClick();
}

// GamePlaying undoes these steps. If the scene is disabled first, OnDisable sees the Pause status
// and restores the time scale, so the status must be set along with it.
void PlayGameController::GamePause() {
  if (PlatformGameManager::GameStatus() == PlatformGameState::Pause) return;
  PlatformGameManager::SetGameStatus(PlatformGameState::Pause);
  Time::SetScale(0);
  Table::Instance()->BlockClick();
}

// Moves and time

void PlayGameController::CountMove() {
  ++m_MoveCount;
  emit countersChanged();
}

void PlayGameController::StartTimeCount() {
  if (!_clock.IsActive()) _clock = Tweens::Every(this, 0, 1, [this] { AddTime(); });
}

void PlayGameController::ResumeTimeCount() {
  // Both counters at zero mean that the game has not begun, and the clock stays stopped.
  // Cancelling the new-game question right after a deal therefore costs no time.
  if (m_MoveCount > 0 || m_Time > 0) StartTimeCount();
}

void PlayGameController::AddTime() {
  ++m_Time;
  emit countersChanged();
}

QString PlayGameController::MoveText() const {
  return Format("{0:02}", m_MoveCount);
}

QString PlayGameController::TimeText() const {
  // For 125 seconds this gives 125 / 60 = 2 and 125 % 60 = 5, shown as 02:05. There is no hour
  // part, so 3725 seconds read 62:05.
  return Format("{0:02}:{1:02}", m_Time / 60, m_Time % 60);
}

QString PlayGameController::WinMoveText() const {
  return Format("{0} {1}", "Moves", m_MoveCount);
}

QString PlayGameController::WinTimeText() const {
  return Format("{0} {1}", "Time", TimeText());
}

// Buttons

void PlayGameController::ActiveUI(bool isPlay) {
  // This works one way only: turning the buttons on leaves the clock stopped, and a caller that
  // wants it running must also call ResumeTimeCount.
  if (!isPlay) StopTimeCount();
  for (AbstractButton* button : {m_NewGame, m_Setting, m_Undo, m_Hint, Back}) button->SetInteractable(isPlay);
}

void PlayGameController::ActiveHintButton(bool isShow) {
  for (AbstractButton* button : {m_Undo, m_Hint}) button->SetInteractable(isShow);
  Console::Log(Format("hint button was {0}", isShow ? "enabled" : "disabled"));
}

void PlayGameController::ToggleShowButtons(bool active) {
  for (AbstractButton* button : {m_NewGame, m_Setting, m_Hint}) SceneObject::SetActive(button, active);
  // Until the remote settings arrive the answer is nullopt, which counts as no here, so undo stays
  // hidden.
  SceneObject::SetActive(m_Undo, active && SolitaireGameHandler::GameCheatsEnabled().value_or(false));
}

void PlayGameController::ShowAutoWinButton(bool isShow) {
  isAuto = isShow;
  emit isAutoChanged();
}

void PlayGameController::Hint() {
  Console::Log("PlayGameController: Hint()");
  if (Config::CanUseHint()) HintDisplay::Instance()->ShowHint();
}

void PlayGameController::Undo() {
  // The card checks cover both uses of the button, so the automatic finish cannot be started from
  // here during a drag or while the table is busy.
  if (!Config::CanClickCards || Table::Instance()->IsBusy() || Compute::Instance()->IsDragging()) return;
  AudioController::Instance()->PlayButton();
  isAuto ? RunAutoWin() : Compute::Instance()->Undo();
}

void PlayGameController::OnSettingClick() {
  if (!Config::CanClickCards || Compute::Instance()->IsDragging()) return;
  AudioController::Instance()->PlayButton();
  HidePlayGame();
  SettingController::Instance()->ShowSetting(true);
}

void PlayGameController::OnButtonBackClick() {
  AudioController::Instance()->PlayButton();
}

// The automatic finish

void PlayGameController::ShowAutoWin() {
  SceneObject::SetActive(AutoWinPopUp, true);
}

// Closing the offer does not give it up: isAuto is set, so the undo button now reads "Auto" and
// starts the finish.
void PlayGameController::HideAutoPopUp() {
  AudioController::Instance()->PlayButton();
  SceneObject::SetActive(AutoWinPopUp, false);
  ShowAutoWinButton(true);
  ActiveUI(true);
}

void PlayGameController::RunAutoWin() {
  if (HintDisplay::Instance()->IsShowingHint()) return Console::Log("auto win ignored because table is showing a hint");
  if (Finale::Instance()->IsShowAnimation()) return;
  ActiveUI(false);
  AudioController::Instance()->PlayButton();
  SceneObject::SetActive(AutoWinPopUp, false);
  // The win is not counted here. ShowWin is handed over as a callback, for Finale to run.
  Finale::Instance()->RunAutoWin([this] { ShowWin(); });
}

// Win and loss

void PlayGameController::ShowWin() {
  // Stops the clock first, which settles m_Time before SaveGame stores it and the win texts are
  // read again.
  ActiveUI(false);
  SceneObject::SetActive(AutoWinPopUp, false);
  ToggleShowButtons(false);
  PlatformGameManager::SetGameStatus(PlatformGameState::Win);
  GameRecords::CountWin();
  RunWin();
}

void PlayGameController::RunWin() {
  Console::Log("PlayGameController: RunWin()");
  emit winCountersChanged();
  SaveGame();
  MapController::Instance()->NextLevel();
  PopupController::Instance()->HidePopup();
  Finale::Instance()->ShowAnimationWin();
}

void PlayGameController::SaveGame() const {
  GameSceneManager& scene = *GameSceneManager::Instance();
  // Both modes store the seconds played, and the move count is not passed on. Any mode other than
  // Classis is saved as arcade progress.
  if (scene.m_GameMode == GameSceneManager::GameMode::Classis) return GameRecords::SaveTopScore(m_Time);
  scene.Arcade.SavePoint(m_Time);
}

void PlayGameController::OnWinAnimationFinished() {
  Console::Log("PlayGameController - Win animation finished");
  AudioController::Instance()->PlayWinGame();
  PopupController::Instance()->ShowPopup();
  PlatformGameManager::Instance()->GameWin();
}

void PlayGameController::ShowLose() {
  Console::Log("PlayGameController: ShowLose()");
  PlatformGameManager::SetGameStatus(PlatformGameState::Lose);
  ToggleShowButtons(false);
  ActiveUI(false);
  // RunLose and PostAd lift this with EnableAllCard before they deal again.
  Table::Instance()->BlockAllCard();
  AudioController::Instance()->PlayLoseGame();
  SceneObject::SetActive(AutoWinPopUp, false);
  SceneObject::SetActive(LosePopUp, true);
  PlatformGameManager::Instance()->GameLose();
}

void PlayGameController::RunLose() {
  Console::Log("PlayGameController: RunLose()");
  // Stop acts on the same audio source as PlayButton, so in the other order it would cut off the
  // click.
  AudioController::Instance()->Stop();
  AudioController::Instance()->PlayButton();
  HideLosePopUp();
  Table::Instance()->EnableAllCard();
  NewGame();
}

void PlayGameController::HideLosePopUp() {
  SceneObject::SetActive(LosePopUp, false);
}

#include "moc_PlayGameController.cpp"
