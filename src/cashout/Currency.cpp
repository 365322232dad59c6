/*
 * Writes a currency's name and symbol into their labels; a label that is unset or destroyed is
 * skipped.
 */
#include "cashout/Currency.h"

void Currency::SetCurrencyName(const QString& text) {
  if (currencyName) currencyName->setProperty("text", text);
}

void Currency::SetCurrencySymbol(const QString& text) {
  if (currencySymbol) currencySymbol->setProperty("text", text);
}

#include "moc_Currency.cpp"
