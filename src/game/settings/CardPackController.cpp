/*
 * Applies a picked card back to the table, marks it in the picker and stores it. At start the
 * stored back is applied the same way, without being stored again.
 */
#include "game/settings/CardPackController.h"

#include "game/screen/GameSceneManager.h"
#include "game/screen/Panel.h"
#include "game/settings/AudioController.h"
#include "game/settings/SettingController.h"
#include "game/table/Table.h"

std::optional<int> CardPackController::StoredBack() const {
  const int stored = GameSceneManager::GetCardBack();
  // Valid numbers run from 0 to _backCount - 1: with 5 backs, 4 is accepted, while 5 and -1 give
  // nothing.
  return stored >= 0 && stored < _backCount ? std::optional(stored) : std::nullopt;
}

void CardPackController::ShowCardPack() const {
  Panel::Show(Item());
}

void CardPackController::HideCardPack() const {
  Panel::Hide(Item());
}

void CardPackController::OnCardBackClick(int indexCard) {
  AudioController::Instance()->PlayButton();
  Choose(indexCard);
  GameSceneManager::SetCardBack(indexCard);
}

void CardPackController::OnBackClick() {
  AudioController::Instance()->PlayButton();
  // Must come before ShowSetting: hiding a panel makes the cards clickable and showing one blocks
  // them, so the last call decides.
  HideCardPack();
  SettingController::Instance()->ShowSetting(SettingController::Instance()->IsPlayGame);
}

void CardPackController::OnStart() {
  if (const auto stored = StoredBack()) Choose(*stored);
}

void CardPackController::Choose(int indexCard) {
  PreCardBack = indexCard;
  emit chosenBackChanged();
  Table::Instance()->ChangeCardBack(indexCard);
}

#include "moc_CardPackController.cpp"
