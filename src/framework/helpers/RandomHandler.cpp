#include "framework/helpers/RandomHandler.h"

#include <map>

#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/time/Time.h"
#include "framework/FrameworkHooks.h"

namespace RandomHandler {
namespace {

constexpr qint64 kTicksPerMillisecond = 10'000;

std::map<QString, Generator>& Generators() {
  static std::map<QString, Generator> generators;
  return generators;
}

Generator Create() {
  if (FrameworkHooks::Get().isTestScenario() || Application::Build().isDebug) return Generator(0);
  return Generator(Time::LocalNow().toMSecsSinceEpoch() * kTicksPerMillisecond);
}

Generator& GetRandom(const QString& whichRng) {
  const auto found = Generators().find(whichRng);
  return (found != Generators().end() ? found : Generators().emplace(whichRng, Create()).first)->second;
}

}  // namespace

// The standard fixes the engine's output but not its distributions, so the range is reduced here.
int Generator::Next(int minInclusive, int maxExclusive) {
  if (minInclusive > maxExclusive) throw ArgumentOutOfRangeError("minInclusive");
  if (minInclusive == maxExclusive) return minInclusive;

  constexpr qint64 kOutputCount = qint64{1} << 32;
  const qint64 span = qint64{maxExclusive} - minInclusive;
  // Outputs beyond the last whole multiple of the span would favour the low results.
  const qint64 fairLimit = kOutputCount - kOutputCount % span;
  while (true) {
    const auto output = static_cast<qint64>(_engine());
    if (output < fairLimit) return static_cast<int>(minInclusive + output % span);
  }
}

int GetRandomInt(int minInclusive, int maxExclusive, const QString& whichRng) {
  return GetRandom(whichRng).Next(minInclusive, maxExclusive);
}

void Replace(const QString& whichRng, const Generator& newRng) {
  Generators().insert_or_assign(whichRng, newRng);
}

}  // namespace RandomHandler
