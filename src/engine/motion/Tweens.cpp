/*
 * Keeps one list of shared tween states and moves each of them on once per Update. The makers
 * append a state through Add and hand out a Tween over it; Update works out the time step for its
 * time base, and Advance plays it, ends it and passes unused time to tweens started by its ending.
 * Steps of a sequence are passed over here, as the sequence plays them. The list shrinks only at
 * the end of Update or in Clear, so callbacks may add to it while it is being walked as a copy.
 */
#include "engine/motion/Tweens.h"

#include "engine/core/Console.h"
#include "engine/motion/CatmullRomPath.h"
#include "engine/motion/TweenState.h"

namespace Tweens {
namespace {

using States = std::vector<std::shared_ptr<TweenState>>;

States& Running() {
  static States running;
  return running;
}

std::vector<const QObject*>& HeldOwners() {
  static std::vector<const QObject*> held;
  return held;
}

bool IsHeld(const TweenState& state) {
  return std::ranges::any_of(HeldOwners(), [&](const QObject* owner) { return state.owner.Is(owner); });
}

// The new state goes at the end of the list, which Advance relies on to find successors. A
// negative length counts as 0.
std::shared_ptr<TweenState> Add(Owner owner, double seconds) {
  auto state = Running().emplace_back(std::make_shared<TweenState>(std::move(owner)));
  state->length = std::max(seconds, 0.0);
  return state;
}

/// A tween whose setter or step fails is stopped, so that it does not fail again in every frame.
bool PlayGuarded(TweenState& state) {
  try {
    return state.PlayTo(state.elapsed);
  } catch (...) {
    Console::ReportUnhandled(std::current_exception());
    state.Kill(Tween::Ending::Abandon);
    return false;
  }
}

void Advance(TweenState& state, double seconds) {
  // A step has its time set by its sequence, so moving it here too would play it twice.
  if (state.isStep || !state.IsPlaying()) return;
  state.elapsed += seconds;
  if (!PlayGuarded(state)) return;

  // Whatever End appends lies from this index on. A tween of 1 s that has reached 1.05 s gives its
  // successors the 0.05 s left over, so a chain keeps time whatever the frame rate. They are
  // copied first, because advancing one may append more and move the list's storage.
  const size_t firstSuccessor = Running().size();
  state.End();
  const double leftover = state.elapsed - state.Duration();
  for (const auto& successor : States(Running().begin() + std::ptrdiff_t(firstSuccessor), Running().end())) {
    // One that takes no time would use up none of the leftover, and a chain of those would never end.
    if (leftover > 0 && successor->base == state.base && successor->Duration() > 0) Advance(*successor, leftover);
  }
}

}  // namespace

QColor Lerp(const QColor& from, const QColor& to, double progress) {
  // A progress outside 0 to 1 would push a channel out of range, so each is clamped.
  const auto mix = [&](float a, float b) { return std::clamp(Lerp(a, b, progress), 0.0f, 1.0f); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                          mix(from.alphaF(), to.alphaF()));
}

Tween Progress(Owner owner, double seconds, std::function<void(double)> apply) {
  const auto state = Add(std::move(owner), seconds);
  state->apply = std::move(apply);
  return Tween(state);
}

Tween Path(Owner owner, std::function<QPointF()> get, std::function<void(QPointF)> set, QList<QPointF> waypoints,
           int resolution, double seconds) {
  return Progress(std::move(owner), seconds,
                  [get = std::move(get), set = std::move(set), waypoints = std::move(waypoints), resolution,
                   path = std::optional<CatmullRomPath>()](double progress) mutable {
                    // The curve is built at the first call, since only then is the starting point
                    // known; later calls reuse it.
                    if (!path) {
                      QList<QPointF> points{get()};
                      points.append(waypoints);
                      path.emplace(std::move(points), resolution);
                    }
                    set(path->At(progress));
                  });
}

Tween Sequence(Owner owner) {
  return Tween(Add(std::move(owner), 0));
}

Tween After(Owner owner, double seconds, std::function<void()> call) {
  return Tween(Add(std::move(owner), seconds)).OnComplete(std::move(call));
}

Tween Every(Owner owner, double firstDelay, double period, std::function<void()> call) {
  // The callback stands before the interval, so the first call does not wait a period as well as
  // the delay. The call is guarded by itself, so that its failure does not reach PlayGuarded,
  // which would stop the repetition.
  return Sequence(std::move(owner))
      .AppendCallback([call = std::move(call)] { Console::Guarded(call); })
      .AppendInterval(period)
      .Delay(firstDelay)
      .Loops(Tween::kForever);
}

void Kill(const void* id, Tween::Ending ending) {
  for (const auto& state : States(Running())) {
    // Tweens without an id hold null, so a null id must match nothing here.
    if (id && state->id == id && !state->isStep) state->Kill(ending);
  }
}

bool IsTweening(const void* id) {
  return std::ranges::any_of(Running(),
                             [&](const auto& state) { return state->id == id && !state->isStep && state->IsActive(); });
}

void Hold(const QObject* owner) {
  if (std::ranges::find(HeldOwners(), owner) == HeldOwners().end()) HeldOwners().push_back(owner);
}

void Release(const QObject* owner) {
  std::erase(HeldOwners(), owner);
}

void Update() {
  for (const auto& state : States(Running())) {
    // A held tween gets no time at all, so nothing has to be caught up after its release.
    if (!HeldOwners().empty() && IsHeld(*state)) continue;
    const double delta =
        state->base == TimeBase::Scaled ? Time::Delta() : std::min(Time::Delta(state->base), Time::kLongestStep);
    if (delta > 0) Advance(*state, delta);
  }
  // Ended tweens are released only once the list is in order again: what they captured may touch it as it goes.
  const States all = std::exchange(Running(), {});
  // Paused tweens and those kept at their end stay, as IsActive looks only at the kill flag and
  // the owner. Steps drop out, since their sequence holds them.
  std::ranges::copy_if(all, std::back_inserter(Running()),
                       [](const auto& state) { return state->IsActive() && !state->isStep; });
}

void Clear() {
  // The list is already empty when the old states are destroyed, so a destructor that reaches it
  // finds it whole.
  std::exchange(Running(), {});
}

}  // namespace Tweens
