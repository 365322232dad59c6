// Calls the components' hooks in their fixed order, and destroys what is doomed at the end of the frame.
#pragma once

#include <QList>

#include <functional>

class Component;
class QObject;
class QQuickItem;

/// The engine's own; the app reaches it through `SceneObject`, `Resources` and `Scenes`.
class Lifecycle {
 public:
  /// Creates, then enables, the components on `root` and below that have not been created yet.
  static void Awaken(const QQuickItem* root);
  static void Awaken(QList<Component*> components);
  /// Notes a component made by QML. If nothing awakens it sooner, the next frame does.
  static void Expect(Component& component);

  /// Enables or disables the component, as its switch and its object now demand.
  static void Refresh(Component& component);
  /// Runs `change`, then refreshes what it activated or deactivated, in declaration order.
  static void ChangeActivity(const std::function<void()>& change);

  static void Doom(QObject* componentOrItem);
  /// True for an item that is doomed, or is being destroyed now, alone or within another.
  static bool IsGoing(const QQuickItem* item);
  /// Only where no code of the app is on the stack.
  static void DestroyNow(QObject* componentOrItem);

  /// For a component whose delegate a Repeater, view or Loader is about to delete.
  static void DropByQml(Component& component);

  /// Keeps the components on `root` and below from starting until the next frame begins, so that a large tree can be
  /// made in one frame and started in the next.
  static void HoldStartsUntilNextFrame(const QQuickItem* root);
  /// Keeps the frame from awakening the components on `root` and below while QML is still making the tree, over
  /// several frames; whoever makes it awakens them once it is whole.
  static void HoldWhileMade(const QQuickItem* root);
  static void ReleaseMade(const QQuickItem* root);

  static void StartNewcomers();
  /// Tells the components that rest while covered whether a cover hides them now.
  static void FollowCovers();
  static void Update();
  static void LateUpdate();
  static void DestroyDoomed();

  static void NotifyPause(bool isPaused);
  static void NotifyFocus(bool hasFocus);
  static void NotifyQuit();

 private:
  static void SortByDeclaration(QList<Component*>& components);
  static void Create(Component& component);
  static void Start(Component& component);
  static void Disable(Component& component);
  static void DestroyTogether(QList<Component*> components);
  static void Destroy(Component& component);
  static void SetCovered(Component& component, bool isCovered);
  static bool IsRunning(const Component& component);
  /// Covered, and asked to rest then.
  static bool IsResting(const Component& component);
};
