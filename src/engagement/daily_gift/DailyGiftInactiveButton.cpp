/*
 * Wires the tap to a notice that the gift is not ready, clearing earlier handlers so that one tap
 * shows one alert.
 */
#include "engagement/daily_gift/DailyGiftInactiveButton.h"

#include "shell/alerts/Alert.h"

void DailyGiftInactiveButton::CreateDailyGiftInactiveButton() {
  if (!button) return;
  button->Clicked.Clear();
  button->Clicked.Subscribe(this, [] {
    Alert("Holiday Gift", "Your gift is not available right now. Please wait until the timer runs out and try again.",
          true)
        .SetPositiveButton("Okay")
        .Show();
  });
}

#include "moc_DailyGiftInactiveButton.cpp"
