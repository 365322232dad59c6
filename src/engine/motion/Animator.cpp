#include "engine/motion/Animator.h"

#include "engine/core/Text.h"
#include "engine/time/Time.h"

const Animator::TypedParts& Animator::Typed() const {
  // Every frame asks, and parts are declared once; casting them all each time was most of a still scene's work.
  if (_typed.partCount == _parts.size()) return _typed;
  _typed = {.partCount = _parts.size()};
  for (QObject* part : _parts) {
    if (auto* state = qobject_cast<AnimatorState*>(part)) _typed.states << state;
    if (auto* transition = qobject_cast<AnimatorTransition*>(part)) _typed.transitions << transition;
  }
  return _typed;
}

void Animator::Play(const QString& stateName, double normalizedTime) {
  Enter(StateNamed(stateName), normalizedTime);
}

int Animator::LayerCount() const {
  int count = 0;
  for (const auto* state : Typed().states) count = std::max(count, state->Layer + 1);
  return count;
}

QString Animator::StateName() const {
  return CurrentState() ? CurrentState()->Name : QString();
}

double Animator::NormalizedTime(int layer) const {
  return CurrentState(layer) ? CurrentState(layer)->NormalizedTime() : 1;
}

void Animator::OnEnable() {
  for (auto* state : Typed().states) {
    if (!_current.contains(state->Layer)) Enter(*state);
  }
}

void Animator::OnUpdate() {
  const double seconds = Time::Delta(UnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled) * Speed;
  // Clip events may change states or stop the animator, so each layer's state is looked up afresh.
  for (const int layer : _current.keys()) {
    auto* state = _current.value(layer);
    if (state && !(state->Loop && IsCovered())) state->Advance(seconds);
  }

  // All layers choose before any moves: one trigger may serve several, and entering a state may set it again.
  const auto transitions = Typed().transitions;
  QList<const AnimatorTransition*> taken;
  for (const auto* state : std::as_const(_current)) {
    const auto way =
        std::ranges::find_if(transitions, [&](const auto* candidate) { return Applies(*candidate, *state); });
    if (way != transitions.end()) taken << *way;
  }
  for (const auto* way : taken) _triggers.remove(way->Trigger);
  for (const auto* way : taken) Enter(StateNamed(way->To));
}

void Animator::OnDisable() {
  _values.clear();
  _triggers.clear();
  for (auto* state : std::exchange(_current, {})) state->Leave();
  emit stateChanged();
}

AnimatorState& Animator::StateNamed(const QString& name) const {
  const auto states = Typed().states;
  const auto found = std::ranges::find(states, name, &AnimatorState::Name);
  if (found == states.end()) throw ArgumentError(Format("The animator of '{0}' has no state '{1}'", Name(), name));
  return **found;
}

bool Animator::Applies(const AnimatorTransition& transition, const AnimatorState& state) const {
  const bool hasTrigger = !transition.Trigger.isEmpty();
  if (hasTrigger && !_triggers.contains(transition.Trigger)) return false;
  if (transition.AfterClip && state.NormalizedTime() < 1) return false;
  for (const auto& [name, value] : transition.When.asKeyValueRange()) {
    if (GetInteger(name) != value.toInt()) return false;
  }
  if (!transition.From.isEmpty()) return transition.From == state.Name;
  return StateNamed(transition.To).Layer == state.Layer && (hasTrigger || transition.To != state.Name);
}

void Animator::Enter(AnimatorState& state, double normalizedTime) {
  if (auto* previous = _current.take(state.Layer)) previous->Leave();
  // A handler of the state that was left may have played another already.
  if (!IsActiveAndEnabled() || _current.contains(state.Layer)) return;
  _current[state.Layer] = &state;
  emit stateChanged();
  state.Enter(*this, normalizedTime);
}

#include "moc_Animator.cpp"
#include "moc_AnimatorTransition.cpp"
