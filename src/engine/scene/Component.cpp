/*
 * Keeps a component's switch, tokens and routines, and passes changes of state to `Lifecycle`. QML
 * calls `classBegin`, which guards calls and listens for destruction, and later
 * `componentComplete`, which announces the component to `Lifecycle`.
 */
#include "engine/scene/Component.h"

#include <QQmlComponent>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/GuardedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace {

quint64 nextSerial = 0;

}  // namespace

Component::Component() : _serial(nextSerial++) {}

// For a component that is deleted behind the engine's back.
Component::~Component() {
  Owner::End(this);
  if (_whileEnabled) _whileEnabled->Cancel();
  _destroyed.Cancel();
}

QString Component::Name() const {
  return parent() ? parent()->objectName() : QString();
}

void Component::SetEnabled(bool isEnabled) {
  // The new value is stored before `Refresh` runs, so that it already finds the new state; setting
  // the same value again does nothing.
  if (std::exchange(_isEnabled, isEnabled) == isEnabled) return;
  Lifecycle::Refresh(*this);
  emit enabledChanged();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed()) return {};
  if (!SceneObject::IsActiveInHierarchy(Item())) {
    Console::Error(Format("A routine could not be started because the object '{0}' is inactive", Name()));
    return {};
  }
  return std::move(routine).Start(_routines);
}

void Component::StopAllRoutines() {
  _routines.Renew();
}

Owner Component::WhileEnabled() const {
  // While the component is not running, the token is already cancelled, so the owner returned is
  // gone from the start.
  return {_whileEnabled ? _whileEnabled->Token() : CancellationToken::Cancelled(), this};
}

void Component::classBegin() {
  GuardCallsFromQml(*this);
  // QML's `Component.onDestruction`, whose class is private.
  connect(qmlAttachedPropertiesObject<QQmlComponent>(this), SIGNAL(destruction()), this, SLOT(DropByQml()));
}

void Component::DropByQml() {
  Lifecycle::DropByQml(*this);
}

void Component::componentComplete() {
  Lifecycle::Expect(*this);
}

#include "moc_Component.cpp"
