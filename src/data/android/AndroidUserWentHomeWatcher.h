// Asks the Android side whether the player left the app for the home screen while it was listening.
#pragma once

namespace AndroidUserWentHomeWatcher {

/// Main thread. These never throw otherwise: a watcher that cannot be had is logged, and then nobody went home.
void StartListening();
void StopListening();
/// About the latest listening, also after it stopped.
bool DidUserGoHome();

}  // namespace AndroidUserWentHomeWatcher
