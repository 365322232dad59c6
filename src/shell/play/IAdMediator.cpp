/*
 * Asks `RootSingleton` on each call and keeps no pointer here.
 */
#include "shell/play/IAdMediator.h"

#include "framework/lifetime/RootSingleton.h"

IAdMediator* IAdMediator::Locate() {
  return RootSingleton::LocateService<IAdMediator>();
}
