/*
 * Hands every caller the same event, created on the first call.
 */
#include "game/crystals/PartyPowerLink.h"

Event<>& PartyPowerLink::OnPartyPowerAnimationDone() {
  static Event<> unlinked;
  return unlinked;
}
