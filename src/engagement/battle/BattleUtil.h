// What battle mode shows of the player.
#pragma once

#include <QString>

#include "engine/tasks/Task.h"

namespace BattleUtil {

/// The longest name that the dialogs show, in the characters that the player sees.
inline constexpr int kMaxDisplayNameLength = 15;
inline constexpr auto kAnonymousName = "You";

/// The part of the player's e-mail address before its at sign, at most `kMaxDisplayNameLength` characters of it; "You"
/// before the backend's start-up exists, and for an address without a name before an at sign.
Task<QString> GetPlayerDisplayNameAsync();

/// The same rule for an address that is known.
QString DisplayNameOf(const QString& email);

}  // namespace BattleUtil
