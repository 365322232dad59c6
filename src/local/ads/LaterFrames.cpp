/*
 * Books work with the engine's scheduler and keeps each registration beside a shared flag; the
 * work sets the flag, and the next Post erases entries that have run.
 */
#include "local/ads/LaterFrames.h"

#include "engine/core/Console.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

void LaterFrames::Post(double seconds, std::function<void()> work) {
  std::erase_if(_pending, [](const Pending& pending) { return *pending.hasRun; });
  auto hasRun = std::make_shared<bool>(false);
  auto registration = Scheduler::When(Time::After(seconds, TimeBase::Real), [hasRun, work = std::move(work)] {
    *hasRun = true;
    Console::Guarded(work);
  });
  _pending.push_back({std::move(hasRun), std::move(registration)});
}
