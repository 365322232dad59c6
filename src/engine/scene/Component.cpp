#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/GuardedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace {

quint64 nextSerial = 0;

}  // namespace

Component::Component() : _serial(nextSerial++) {}

// For components that QML deletes behind the engine's back, such as those in a delegate.
Component::~Component() {
  Owner::End(this);
  if (_whileEnabled) _whileEnabled->Cancel();
  _destroyed.Cancel();
}

QString Component::Name() const {
  return parent() ? parent()->objectName() : QString();
}

void Component::SetEnabled(bool isEnabled) {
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
  return {_whileEnabled ? _whileEnabled->Token() : CancellationToken::Cancelled(), this};
}

void Component::classBegin() {
  GuardCallsFromQml(*this);
}

void Component::componentComplete() {
  Lifecycle::Expect(*this);
}

#include "moc_Component.cpp"
