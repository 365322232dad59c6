/*
 * Looks the service up on each call and caches nothing here.
 */
#include "shell/player/IPlayerStatus.h"

#include "framework/lifetime/RootSingleton.h"

IPlayerStatus* IPlayerStatus::Locate() {
  return RootSingleton::LocateService<IPlayerStatus>();
}
