/*
 * Writes the day and wires the tap to the gift manager, clearing earlier handlers so that a
 * repeated call leaves only one.
 */
#include "engagement/daily_gift/DailyGiftActiveButton.h"

#include "engagement/daily_gift/DailyGiftManager.h"

void DailyGiftActiveButton::CreateDailyGiftActiveButton(int day) {
  if (button) {
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, [] {
      if (auto* manager = DailyGiftManager::Instance()) manager->OpenRewardWindow();
    });
  }
  if (currentDay) currentDay->setProperty("text", QString::number(day));
}

#include "moc_DailyGiftActiveButton.cpp"
