#include "cashout/CashOut.h"

#include "moc_CashOut.cpp"
