#include "cashout/lightning/LightningCashOut.h"

#include "moc_LightningCashOut.cpp"
