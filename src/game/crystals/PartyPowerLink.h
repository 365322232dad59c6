// Where the crystal award hears that the party power meter has finished after a game.
#pragma once

#include "engine/core/Event.h"

namespace PartyPowerLink {

/// The meter's `OnPartyPowerAnimationDone`. Until the meter is part of the game scene nothing raises it.
Event<>& OnPartyPowerAnimationDone();

}  // namespace PartyPowerLink
