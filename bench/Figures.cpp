/*
 * Writes each figure to stdout as one row of padded columns; Report and Note format their cells
 * for PrintRow, and ReportWork builds on both.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr auto kRow = "{:<60}{:<28}{:<22}{}\n";

void PrintRow(std::string_view figure, std::string_view measured, std::string_view target, std::string_view verdict) {
  fmt::print(kRow, figure, measured, target, verdict);
  // The table is read while it grows: some figures take minutes.
  std::fflush(stdout);
}

}  // namespace

void Figures::PrintHeading() {
  PrintRow("figure", "measured", "target", "pass/miss");
}

std::string Figures::Measured(double value, std::string_view unit) {
  const bool isWhole = value == std::floor(value);
  // Whole values and those from 100 up get no decimals, so 4 gives "4", 250.7 gives "251", 42.42
  // gives "42.4" and 3.14159 gives "3.14".
  const int decimals = isWhole || value >= 100 ? 0 : value < 10 ? 2 : 1;
  return fmt::format("{:.{}f} {}", value, decimals, unit);
}

void Figures::Report(std::string_view figure, double value, std::string_view unit, double limit,
                     std::string_view detail) {
  std::string measured = Measured(value, unit);
  if (!detail.empty()) measured += fmt::format(" ({})", detail);
  // A value equal to its limit is a miss.
  PrintRow(figure, measured, fmt::format("under {:g} {}", limit, unit), value < limit ? "pass" : "miss");
}

void Figures::Note(std::string_view figure, const std::string& measured) {
  PrintRow(fmt::format("  {}", figure), measured, "", "");
}

void Figures::ReportWork(std::string_view figure, const std::vector<double>& work) {
  constexpr double kLimitMs = 4;
  if (work.empty()) throw std::runtime_error(fmt::format("no frame was drawn for {}", figure));
  // Relies on the ascending order: 200 frames read index 198, a single frame reads index 0, and
  // the index stays below the size.
  Report(fmt::format("main-thread work per frame, {}, p99", figure), work[work.size() * 99 / 100], "ms", kLimitMs,
         fmt::format("{} frames", work.size()));
  Note("of which the most in one frame", Measured(work.back(), "ms"));
}
