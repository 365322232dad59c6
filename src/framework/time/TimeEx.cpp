/*
 * Keeps a clock of unscaled time that leaves out the time spent in a pause. The event source adds
 * each frame's delta, but the first update after a pause counts as zero. With deltas of 0.02, then
 * a pause, 30 and 0.02, the clock shows 0.04.
 */
#include "framework/time/TimeEx.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace TimeEx {
namespace {

double countedTime = 0;
double countedDelta = 0;
bool wasPaused = false;

void Tick() {
  countedDelta = std::exchange(wasPaused, false) ? 0 : Time::Delta(TimeBase::Unscaled);
  countedTime += countedDelta;
}

void SkipNextDelta() {
  countedDelta = 0;
  wasPaused = true;
}

class EventSource : public Component {
 protected:
  void OnUpdate() override { Tick(); }

  void OnApplicationPause(bool isPaused) override {
    if (isPaused) SkipNextDelta();
  }
};

}  // namespace

double unscaledTime() {
  return countedTime;
}

double unscaledDeltaTime() {
  return countedDelta;
}

double scaledDeltaTime() {
  return Time::Delta(TimeBase::Scaled);
}

// Call this once: a second source would add each delta twice.
void Install() {
  SceneObject::AddComponent<EventSource>(SceneObject::Create("TimeEx.EventSource", Scenes::Persistent()));
}

}  // namespace TimeEx
