#include "engagement/battle/GameController.h"

#include "engagement/battle/BattleModeManager.h"

#include "moc_GameController.cpp"
