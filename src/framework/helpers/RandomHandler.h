// Named streams of random numbers that can be made repeatable. Main thread only.
#pragma once

#include <QString>

#include <random>

namespace RandomHandler {

/// A seed gives the same draws with every compiler and standard library.
class Generator {
 public:
  explicit Generator(qint64 seed) : _engine(static_cast<std::uint32_t>(seed)) {}

  /// Equal bounds give `minInclusive`; reversed ones throw.
  int Next(int minInclusive, int maxExclusive);

 private:
  std::mt19937 _engine;
};

/// A stream is created on first use: with seed 0 in a test loop or a debug build, otherwise from the time.
int GetRandomInt(int minInclusive, int maxExclusive, const QString& whichRng = {});
void Replace(const QString& whichRng, const Generator& newRng);

}  // namespace RandomHandler
