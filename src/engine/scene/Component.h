// A piece of behaviour that lives on a scene object. In QML it is declared inside its item.
#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/tasks/Routine.h"

/// A constructor only sets fields: the work belongs in the hooks, where creation may safely re-enter. An error that
/// escapes a hook, or a method called from QML, is logged and the frame goes on. Hold others by `QPointer`.
class Component : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS
  Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

 public:
  Component();
  ~Component() override;

  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(parent()); }
  /// The scene object's name.
  QString Name() const;

  /// The component's own switch, whatever its object does.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _whileEnabled.has_value(); }
  bool IsDestroyed() const { return _life == Life::Destroyed; }
  /// For a component that rests or follows covers: a `Cover` stands over what it draws now.
  bool IsCovered() const { return _isCovered; }

  /// Cancelled just before `OnDestroy`, so coroutines can still react to it.
  CancellationToken DestroyToken() const { return _destroyed.Token(); }

  /// Runs the routine's first step now. It stops when the object is deactivated, but not when the component is
  /// disabled. On an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 signals:
  void enabledChanged();

 protected:
  /// Once, inside the call that adds or instantiates it, also on an inactive object. All that is made together is
  /// created, in declaration order, before any of it is enabled.
  virtual void OnCreate() {}
  /// Whenever it becomes both enabled and active in the hierarchy.
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  /// Every frame while it runs. A component that does not override them is left out of the frame loop: each base
  /// hook marks itself absent when it is first called.
  virtual void OnUpdate() { _hasUpdate = false; }
  virtual void OnLateUpdate() { _hasLateUpdate = false; }
  virtual void OnDisable() {}
  /// Its subscriptions, tweens and coroutines end right after this.
  virtual void OnDestroy() {}

  /// These three reach every component on an active object. Focus is also told once just before `OnStart`.
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

  /// For the constructor of a component whose work is only what it draws, such as a pattern that scrolls or a clip
  /// that plays. While a `Cover` hides what it draws, it gets no updates, its tweens hold and `OnCovered` tells it;
  /// once uncovered it goes on from where it was.
  void RestWhileCovered() { _underCover = UnderCover::Rests; }
  /// For the constructor of a component that draws and decides both: beneath a cover it keeps its updates and tweens,
  /// and `IsCovered` and `OnCovered` tell it, so that it can hold what only draws.
  void FollowCovers() { _underCover = UnderCover::IsTold; }
  /// What it draws: its object, unless it draws another.
  virtual const QQuickItem* Drawn() const { return Item(); }
  /// Whenever a cover starts or stops hiding what it draws, while it runs; and uncovered, when it stops running.
  virtual void OnCovered(bool /*isCovered*/) {}

  /// An owner that is gone at the next `OnDisable`.
  Owner WhileEnabled() const;

  /// For `OnEnable`: listens until the next `OnDisable`.
  template <class Self, class Signature, class... Args>
  void ListenWhileEnabled(Event<Args...>& event, Signature Self::* method) {
    event.Subscribe(WhileEnabled(), static_cast<Self*>(this), method);
  }

  void classBegin() override;
  void componentComplete() override;

 private slots:
  void DropByQml();

 private:
  friend class Lifecycle;
  enum class Life { Constructed, Created, Started, Destroyed };

  const quint64 _serial;
  Life _life = Life::Constructed;
  bool _isEnabled = true;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
  /// What a cover over what it draws does to it.
  enum class UnderCover { Runs, IsTold, Rests };
  UnderCover _underCover = UnderCover::Runs;
  bool _isCovered = false;
  CancellationSource _destroyed;
  std::optional<CancellationSource> _whileEnabled;
  Lifetime _routines;
};

/// True when the component exists and has not been destroyed.
inline bool IsLive(const Component* component) {
  return component && !component->IsDestroyed();
}
