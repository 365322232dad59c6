/*
 * Keeps the start time in an optional, which the first stop empties, so that a later stop or the
 * destructor writes nothing.
 */
#include "framework/time/SimpleProfile.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/time/Time.h"

SimpleProfile::SimpleProfile(QString name, std::optional<ICustomLogger> logger, bool startNow)
    : _timerName(std::move(name)), _logger(std::move(logger)) {
  if (startNow) _runningSince = Time::Now(TimeBase::Real);
}

SimpleProfile::~SimpleProfile() {
  // An exception that leaves a destructor would end the program.
  Console::Guarded([this] { Stop(); });
}

void SimpleProfile::Stop() {
  const auto start = std::exchange(_runningSince, {});
  if (!start) return;
  const auto milliseconds = static_cast<qint64>((Time::Now(TimeBase::Real) - *start + Time::kTolerance) * 1000);
  const QString line = Format("{0}: {1} ms", _timerName, milliseconds);
  _logger ? _logger->Log(line) : Console::Log(line);
}
