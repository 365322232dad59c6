// The two ways in which the app ends itself.
#pragma once

namespace AppUtil {

void ExitGame();
void ExitGameDueToError();

}  // namespace AppUtil
