/*
 * Records the step the cash-out has reached and passes it on in two ways: the step's own signal
 * goes out on each call, stepChanged only when the step differs from the last.
 */
#include "cashout/CashOutProgressUI.h"

void CashOutProgressUI::SetAccountSetup() {
  Reach(Steps::AccountSetup);
  emit accountSetup();
}

void CashOutProgressUI::SetChoosePlatform() {
  Reach(Steps::ChoosePlatform);
  emit choosePlatform();
}

void CashOutProgressUI::SetChooseCurrency() {
  Reach(Steps::ChooseCurrency);
  emit chooseCurrency();
}

void CashOutProgressUI::SetVerify() {
  Reach(Steps::Verify);
  emit verify();
}

void CashOutProgressUI::SetCashOut() {
  Reach(Steps::CashOut);
  emit cashOutStep();
}

void CashOutProgressUI::SetAuthRequired(bool required) {
  if (std::exchange(_authNeeded, required) != required) emit authNeededChanged();
  if (required) {
    emit authRequired();
  } else {
    emit noAuthRequired();
  }
}

void CashOutProgressUI::Reach(Steps step) {
  // _step begins as ChoosePlatform, so a first SetChoosePlatform raises choosePlatform but not
  // stepChanged.
  if (std::exchange(_step, step) != step) emit stepChanged();
}

#include "moc_CashOutProgressUI.cpp"
