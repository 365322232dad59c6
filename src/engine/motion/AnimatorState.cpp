/*
 * Plays a state's clip by setting its time by hand, and tells signals and behaviours when the
 * state is entered, updated and left. Any handler may leave or re-enter the state, so the visit
 * number is compared after calls out, and work for an outdated visit stops.
 */
#include "engine/motion/AnimatorState.h"

#include <private/qquickanimation_p.h>

#include "engine/core/Console.h"
#include "engine/motion/Animator.h"
#include "engine/time/Time.h"

AnimatorState::AnimatorState() = default;

AnimatorState::~AnimatorState() = default;

void AnimatorState::Enter(Animator& animator, double normalizedTime) {
  _animator = &animator;
  _time = 0;
  _loopsDone = 0;
  _length = 0;
  const int visit = ++_visit;
  emit entered();
  // A handler has left or re-entered the state, and the clip and times now belong to that later
  // visit.
  if (visit != _visit) return;
  StartClip();
  TellBehaviours(&StateMachineBehaviour::OnStateEnter, visit);
  if (visit == _visit && normalizedTime > 0) Advance(normalizedTime * _length);
}

void AnimatorState::Advance(double seconds) {
  _time += seconds;
  // Summed frame times rarely hit the length exactly; snapping lets NormalizedTime reach 1, which
  // AfterClip transitions wait for.
  if (_length > 0 && std::abs(_time - _length) < Time::kTolerance) _time = _length;
  if (const auto loopsDone = static_cast<int>(NormalizedTime());
      _job && Loop && _length > 0 && loopsDone > _loopsDone) {
    // The old round is finished before a new one starts. If a 1 s looping clip goes from 0.9 to
    // 2.3, its end is shown once, it restarts, and it is then shown at 0.3; the round skipped
    // between is not played.
    _loopsDone = loopsDone;
    ShowClipAt(_length);
    if (_job) StartClip();
  }
  ShowClipAt(_time - _loopsDone * _length);
  const int visit = _visit;
  emit updated();
  TellBehaviours(&StateMachineBehaviour::OnStateUpdate, visit);
}

void AnimatorState::Leave() {
  const int visit = ++_visit;
  _job.reset();
  emit exited();
  TellBehaviours(&StateMachineBehaviour::OnStateExit, visit);
}

template <class Hook>
void AnimatorState::TellBehaviours(Hook hook, int visit) {
  // A snapshot by weak handle: a behaviour may leave the state, or end what holds it.
  QList<QPointer<StateMachineBehaviour>> behaviours;
  for (auto* behaviour : std::as_const(_behaviours)) behaviours << behaviour;
  for (const auto& behaviour : behaviours) {
    if (!behaviour || !_animator || visit != _visit) return;
    Console::Guarded([&] { (behaviour->*hook)(*_animator, Info(), Layer); });
  }
}

// The clip is wound by hand, as QML's AnimationController does, so that it follows the animator's time.
void AnimatorState::StartClip() {
  _length = 0;
  auto* clip = qobject_cast<QQuickAbstractAnimation*>(_clip);
  if (!clip) return;
  clip->setDisableUserControl();
  QQuickStateActions actions;
  QQmlProperties properties;
  _job.reset(clip->transition(actions, properties, QQuickAbstractAnimation::Forward));
  // Held, here and below, because a clip event may leave this state.
  const auto job = _job;
  if (!job) return;
  // Milliseconds become seconds. A negative total, as an endless animation has, becomes 0, and the
  // state then counts as finished.
  _length = std::max(job->totalDuration(), 0) / 1000.0;
  job->start();
  // Paused, so that Qt's own timer does not move it and ShowClipAt alone does.
  if (job->isRunning()) job->pause();
}

void AnimatorState::ShowClipAt(double seconds) {
  if (const auto job = _job; job && !job->isStopped()) job->setCurrentTime(qRound(std::min(seconds, _length) * 1000));
}

#include "moc_AnimatorState.cpp"
