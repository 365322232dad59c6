// An unscaled clock that leaves out the time the app spent paused, so that what follows it does not jump on return.
#pragma once

namespace TimeEx {

/// The sum of all counted frames, in seconds.
double unscaledTime();
/// Zero from a pause until the first frame after it is over.
double unscaledDeltaTime();
double scaledDeltaTime();

/// For start-up: the clock runs from here on.
void Install();

}  // namespace TimeEx
