// Whether the device lets requests out. The app sets the question; until then every request may go.
#pragma once

#include <functional>

namespace NetworkGate {

/// Main thread only.
void SetIsOnline(std::function<bool()> isOnline);
bool IsOnline();

}  // namespace NetworkGate
