/*
 * Moves components one way through their lives, from Constructed over Created and Started to
 * Destroyed, with enabling and disabling in between. One static `State` keeps the lists in which
 * they wait for the next step: expected ones to be awakened, enabled ones to be started, doomed
 * ones to be destroyed. The lists hold weak pointers and `ForEach` guards each step, so a hook may
 * delete components or throw without stopping the rest. Groups that are awakened, started or
 * destroyed together are sorted by declaration first.
 */
#include "engine/scene/Lifecycle.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Cover.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"

namespace {

using Components = std::vector<QPointer<Component>>;

struct State {
  // Filled by `Create` in the order of creation. Deleted components leave null entries, which
  // `Update` clears away.
  Components created;
  Components expected;
  Components awaitingStart;
  /// Those that rest or are told while covered.
  Components followingCovers;
  /// Newcomers under a held root, and those roots with the frame that holds them.
  Components held;
  std::vector<std::pair<QPointer<const QQuickItem>, qint64>> heldRoots;
  std::vector<QPointer<const QQuickItem>> rootsBeingMade;
  std::vector<QPointer<QObject>> doomed;
  /// What `DestroyNow` is destroying, outermost first.
  std::vector<QPointer<QObject>> dying;
  /// Collects the components to refresh while `ChangeActivity` runs.
  QList<Component*>* affected = nullptr;
  bool isDeleting = false;
};

State& TheState() {
  static State state;
  return state;
}

bool IsDoomed(const Component& component) {
  return std::ranges::any_of(TheState().doomed, [&](const auto& doomed) {
    return doomed == &component || SceneObject::IsWithin(component.Item(), qobject_cast<QQuickItem*>(doomed));
  });
}

/// Any step may delete components or add to the list; those added are not visited.
void ForEach(const Components& components, auto step) {
  for (size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): see above.
    if (Component* component = components[i]) Console::Guarded([&] { step(*component); });
  }
}

bool IsHeld(const Component& component) {
  return std::ranges::any_of(TheState().heldRoots,
                             [&](const auto& held) { return SceneObject::IsWithin(component.Item(), held.first); });
}

bool IsBeingMade(const Component& component) {
  return std::ranges::any_of(TheState().rootsBeingMade,
                             [&](const auto& root) { return SceneObject::IsWithin(component.Item(), root); });
}

void ReleaseEarlierFramesHolds() {
  State& state = TheState();
  // A root held in frame 7 stays held while the count is 7, and is let go once it is 8.
  std::erase_if(state.heldRoots, [](const auto& held) { return !held.first || held.second < Time::FrameCount(); });
  Components stillHeld;
  for (const QPointer<Component>& component : std::exchange(state.held, {})) {
    if (component) (IsHeld(*component) ? stillHeld : state.awaitingStart).push_back(component);
  }
  state.held = std::move(stillHeld);
}

void ForEachOnActiveObject(auto step) {
  ForEach(Components(TheState().created), [&](Component& component) {
    if (IsLive(&component) && SceneObject::IsActiveInHierarchy(component.Item())) step(component);
  });
}

}  // namespace

// Inactive objects are included: their components are created now, and enabled only when the
// object becomes active.
void Lifecycle::Awaken(const QQuickItem* root) {
  Awaken(Find::AllInChildren<Component>(root, Find::Inactive::Include));
}

void Lifecycle::Awaken(QList<Component*> components) {
  SortByDeclaration(components);
  const Components ordered(components.begin(), components.end());
  // Two passes, so that every `OnCreate` of the group has run before the first `OnEnable`.
  // Components created earlier pass through the first one untouched.
  ForEach(ordered, Create);
  ForEach(ordered, Refresh);
}

// The entry stays even if the component is awakened sooner; the later pass then does no harm,
// since `Create` skips whatever is past Constructed.
void Lifecycle::Expect(Component& component) {
  TheState().expected.emplace_back(&component);
}

void Lifecycle::Refresh(Component& component) {
  if (component._life == Component::Life::Constructed || component.IsDestroyed()) return;
  // While `ChangeActivity` runs its change, nothing is switched here; the component is only noted
  // and comes back once the change is complete.
  if (auto* affected = TheState().affected) return affected->append(&component);

  const bool isActive = SceneObject::IsActiveInHierarchy(component.Item());
  if (!isActive) component.StopAllRoutines();
  if (!isActive || !component._isEnabled) return Disable(component);
  if (component.IsActiveAndEnabled() || IsDoomed(component)) return;

  // Set before the hook, so that a `Disable` from within `OnEnable` finds it and runs `OnDisable`.
  component._whileEnabled.emplace();
  // A component switched off and on again before its start is listed twice. `Start` takes the
  // first entry and skips the second, as the life is Started by then.
  if (component._life == Component::Life::Created) TheState().awaitingStart.emplace_back(&component);
  Console::Guarded([&] { component.OnEnable(); });
}

void Lifecycle::ChangeActivity(const std::function<void()>& change) {
  QList<Component*> affected;
  {
    // In a nested call the inner list is refreshed after the outer one is back in place, so its
    // components join the outer list and are switched when the outermost change is done.
    const QScopedValueRollback collecting(TheState().affected, &affected);
    change();
  }
  SortByDeclaration(affected);
  ForEach({affected.begin(), affected.end()}, Refresh);
}

void Lifecycle::Doom(QObject* componentOrItem) {
  if (componentOrItem) TheState().doomed.emplace_back(componentOrItem);
}

bool Lifecycle::IsGoing(const QQuickItem* item) {
  const auto holds = [item](const QPointer<QObject>& going) {
    return SceneObject::IsWithin(item, qobject_cast<QQuickItem*>(going.data()));
  };
  return item && (std::ranges::any_of(TheState().doomed, holds) || std::ranges::any_of(TheState().dying, holds));
}

void Lifecycle::DestroyNow(QObject* componentOrItem) {
  const QPointer victim = componentOrItem;
  // From here `IsGoing` is true for the victim and all within it. Nested calls end in reverse
  // order, so each one pops its own entry.
  TheState().dying.emplace_back(victim);
  const auto gone = qScopeGuard([] { TheState().dying.pop_back(); });
  // A destroy hook may add components to the very object that is going.
  while (victim) {
    auto* alone = qobject_cast<Component*>(victim);
    auto components = alone
                          ? QList{alone}
                          : Find::AllInChildren<Component>(qobject_cast<QQuickItem*>(victim), Find::Inactive::Include);
    // A lone component is destroyed after the first round but not yet deleted; dropping it here
    // empties the list and ends the loop.
    components.removeIf(std::mem_fn(&Component::IsDestroyed));
    if (components.isEmpty()) break;
    DestroyTogether(components);
  }
  // The hooks have run by now, so `DropByQml` must ignore what QML reports during the delete. The
  // rollback keeps the flag set for an outer delete that is still going on.
  const QScopedValueRollback deleting(TheState().isDeleting, true);
  delete victim;
}

void Lifecycle::DropByQml(Component& component) {
  // QML says this of everything that a file declared, also of what has moved out of the object being deleted.
  if (!TheState().isDeleting && !component.IsDestroyed()) DestroyTogether({&component});
}

void Lifecycle::DestroyTogether(QList<Component*> components) {
  SortByDeclaration(components);
  const Components ordered(components.begin(), components.end());
  // The whole group is disabled before the first `OnDestroy` runs.
  ForEach(ordered, Disable);
  ForEach(ordered, Destroy);
  // Only now, so that a lock which one of them gives up cannot wake another.
  ForEach(ordered, [](Component& component) {
    component.StopAllRoutines();
    Owner::End(&component);
  });
}

void Lifecycle::StartNewcomers() {
  State& state = TheState();
  ReleaseEarlierFramesHolds();
  Components unfinished;
  // Hooks may make or enable further components, so this goes on until both lists are empty, and
  // newcomers of newcomers still start in the same frame.
  while (!state.expected.empty() || !state.awaitingStart.empty()) {
    QList<Component*> stragglers;
    ForEach(std::exchange(state.expected, {}), [&](Component& component) {
      if (IsBeingMade(component)) {
        // Kept aside rather than put back at once, since the loop would otherwise never see
        // `expected` empty.
        unfinished.emplace_back(&component);
      } else {
        stragglers << &component;
      }
    });
    Awaken(stragglers);

    QList<Component*> newcomers;
    ForEach(std::exchange(state.awaitingStart, {}), [&](Component& component) {
      if (IsHeld(component)) {
        state.held.emplace_back(&component);
      } else {
        newcomers << &component;
      }
    });
    SortByDeclaration(newcomers);
    ForEach({newcomers.begin(), newcomers.end()}, Start);
  }
  // The loop left `expected` empty, so nothing is overwritten. These are looked at again on the
  // next call.
  state.expected = std::move(unfinished);
}

void Lifecycle::HoldStartsUntilNextFrame(const QQuickItem* root) {
  TheState().heldRoots.emplace_back(root, Time::FrameCount());
}

void Lifecycle::HoldWhileMade(const QQuickItem* root) {
  TheState().rootsBeingMade.emplace_back(root);
}

void Lifecycle::ReleaseMade(const QQuickItem* root) {
  // Components below the root that nobody awakens after this are still expected, so the next
  // `StartNewcomers` takes them.
  std::erase_if(TheState().rootsBeingMade, [root](const auto& made) { return !made || made == root; });
}

void Lifecycle::FollowCovers() {
  std::erase(TheState().followingCovers, nullptr);
  ForEach(Components(TheState().followingCovers), [](Component& component) {
    // One that is not running counts as uncovered, so a component disabled beneath a cover is told
    // so and its tweens are released.
    const bool isCovered = IsRunning(component) && Cover::Hides(component.Drawn());
    if (isCovered == component._isCovered) return;
    SetCovered(component, isCovered);
  });
}

void Lifecycle::Update() {
  std::erase(TheState().created, nullptr);
  ForEach(TheState().created, [](Component& component) {
    if (component._hasUpdate && IsRunning(component) && !IsResting(component)) component.OnUpdate();
  });
}

void Lifecycle::LateUpdate() {
  ForEach(TheState().created, [](Component& component) {
    if (component._hasLateUpdate && IsRunning(component) && !IsResting(component)) component.OnLateUpdate();
  });
}

void Lifecycle::DestroyDoomed() {
  auto& doomed = TheState().doomed;
  // By position, since destroy hooks may doom more.
  for (size_t i = 0; i < doomed.size(); ++i) DestroyNow(doomed[i]);  // NOLINT(modernize-loop-convert)
  // Cleared only at the end, so that `IsDoomed` keeps the doomed from being enabled or started by
  // the hooks of others. An object already deleted with its parent has become null, which
  // `DestroyNow` passes over.
  doomed.clear();
}

void Lifecycle::NotifyPause(bool isPaused) {
  ForEachOnActiveObject([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::NotifyFocus(bool hasFocus) {
  ForEachOnActiveObject([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::NotifyQuit() {
  ForEachOnActiveObject([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::SortByDeclaration(QList<Component*>& components) {
  std::ranges::sort(components, {}, &Component::_serial);
}

void Lifecycle::Create(Component& component) {
  if (component._life != Component::Life::Constructed) return;
  if (!component.Item()) throw InvalidOperationError("A component must be declared inside an item");
  // Set before `OnCreate`, so that awakening the component again from within the hook does not
  // create it twice.
  component._life = Component::Life::Created;
  TheState().created.emplace_back(&component);
  if (component._underCover != Component::UnderCover::Runs) TheState().followingCovers.emplace_back(&component);
  // Hiding a parent changes the visibility of the items below it too, so each component hears of
  // it through its own item.
  QObject::connect(component.Item(), &QQuickItem::visibleChanged, &component, [&component] { Refresh(component); });
  component.OnCreate();
}

void Lifecycle::Start(Component& component) {
  // The hook of an earlier newcomer may have disabled or doomed this one. If merely disabled, it
  // stays Created, and `Refresh` lists it again when it is enabled.
  if (component._life != Component::Life::Created || !component.IsActiveAndEnabled() || IsDoomed(component)) return;
  component._life = Component::Life::Started;
  Console::Guarded([&] { component.OnApplicationFocus(Application::HasFocus()); });
  component.OnStart();
}

void Lifecycle::Disable(Component& component) {
  // Taken out first, so that a nested call finds nothing and `OnDisable` runs once for each time
  // it was enabled.
  const auto whileEnabled = std::exchange(component._whileEnabled, {});
  if (!whileEnabled) return;
  whileEnabled->Cancel();
  Console::Guarded([&] { component.OnDisable(); });
}

void Lifecycle::Destroy(Component& component) {
  // Another component's hook may have enabled it again.
  Disable(component);
  // Must come before `_isCovered` is reset, as `IsResting` reads it; the hold from `SetCovered`
  // would otherwise remain.
  if (IsResting(component)) Tweens::Release(&component);
  component._isCovered = false;
  // A component that never got its `OnCreate` gets no `OnDestroy` either.
  const bool wasCreated = component._life != Component::Life::Constructed;
  component._destroyed.Cancel();
  if (wasCreated) Console::Guarded([&] { component.OnDestroy(); });
  component._life = Component::Life::Destroyed;
  Owner::Silence(&component);
}

void Lifecycle::SetCovered(Component& component, bool isCovered) {
  // Written before the hook, which thus finds the component already in its new state.
  component._isCovered = isCovered;
  if (component._underCover == Component::UnderCover::Rests) {
    if (isCovered) {
      Tweens::Hold(&component);
    } else {
      Tweens::Release(&component);
    }
  }
  Console::Guarded([&] { component.OnCovered(isCovered); });
}

bool Lifecycle::IsResting(const Component& component) {
  return component._isCovered && component._underCover == Component::UnderCover::Rests;
}

bool Lifecycle::IsRunning(const Component& component) {
  return component._life == Component::Life::Started && component.IsActiveAndEnabled();
}
