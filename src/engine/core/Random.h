// The general random source, for draws that nobody needs to repeat.
#pragma once

namespace Random {

/// From `from` (inclusive) towards `to` (exclusive), in either direction. Equal bounds give `from`.
int Range(int from, int to);
double Range(double from, double to);

}  // namespace Random
