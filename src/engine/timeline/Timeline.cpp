/*
 * Turns each clip into a cue of one run and advances that run by the frame's delta, entering and
 * leaving behaviours as it passes their start and end. Pause keeps the run for the next Play,
 * while Stop and reaching the end drop it.
 */
#include "engine/timeline/Timeline.h"

#include <map>

#include "engine/core/Console.h"
#include "engine/time/Time.h"

struct Timeline::Cue {
  double end;
  std::unique_ptr<PlayableBehaviour> behaviour;
  bool isInside = false;
  bool isOver = false;

  void Enter() {
    // Time stays past the start on later updates, so isOver is what keeps a finished cue from
    // being entered again.
    if (!isOver && !std::exchange(isInside, true)) Console::Guarded([&] { behaviour->OnBehaviourPlay(); });
  }
  void Leave() {
    if (std::exchange(isInside, false)) Console::Guarded([&] { behaviour->OnBehaviourPause(); });
  }
};

struct Timeline::Run {
  double time = 0;
  std::multimap<double, Cue> cuesByStart;

  void LeaveAll() {
    for (auto& [start, cue] : cuesByStart) cue.Leave();
  }
};

void Timeline::Play() {
  _isPlaying = true;
  if (_run) return;
  _run = std::make_shared<Run>();
  for (const TimelineTrack* track : std::as_const(_tracks)) {
    for (const TimelineClip* clip : track->Clips()) {
      _run->cuesByStart.emplace(clip->Start, Cue{clip->Start + clip->Duration, clip->CreatePlayable()});
    }
  }
}

void Timeline::Pause() {
  _isPlaying = false;
  if (const auto run = _run) run->LeaveAll();
}

void Timeline::Stop() {
  _isPlaying = false;
  // Let go of first, so that a behaviour which plays the timeline again starts a new run.
  if (const auto run = std::exchange(_run, {})) run->LeaveAll();
}

void Timeline::OnEnable() {
  if (_playOnEnable) Play();
}

void Timeline::OnUpdate() {
  const auto run = _run;
  if (!run || !_isPlaying) return;
  run->time += Time::Delta(_unscaledTime ? TimeBase::Unscaled : TimeBase::Scaled);
  const double now = run->time + Time::kTolerance;

  bool areAllOver = true;
  for (auto& [start, cue] : run->cuesByStart) {
    if (now >= start) cue.Enter();
    if (now >= cue.end) {
      cue.isOver = true;
      cue.Leave();
    }
    // The behaviour just called may have paused, stopped or restarted the timeline; the remaining
    // cues of this run must then be left alone.
    if (_run != run || !_isPlaying) return;
    areAllOver &= cue.isOver;
  }
  if (!areAllOver) return;
  // Stopped before the signal, so that a listener calling Play gets a new run.
  Stop();
  emit finished();
}

#include "moc_Timeline.cpp"
