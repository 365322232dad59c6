// The general random source, for draws that nobody needs to repeat.
#pragma once

namespace Random {

/// From the smaller bound (inclusive) to the larger (exclusive), in either order. Equal bounds give that value.
int Range(int from, int to);
double Range(double from, double to);

}  // namespace Random
