// Prints the bench's one table: each figure with what it measured, its target, and whether it met it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Figures {

void PrintHeading();

/// A figure with a target, which it meets while `value` stays under `limit`; both are in `unit`.
void Report(std::string_view figure, double value, std::string_view unit, double limit, std::string_view detail = {});

/// The 99th percentile of the main thread's work in each frame of a stretch, given in ascending order, against the
/// target of 4 ms; and the most in one frame.
void ReportWork(std::string_view figure, const std::vector<double>& work);

/// A figure that explains another one and has no target of its own.
void Note(std::string_view figure, const std::string& measured);

/// The value with as many decimals as its size deserves, and its unit.
std::string Measured(double value, std::string_view unit);

}  // namespace Figures
