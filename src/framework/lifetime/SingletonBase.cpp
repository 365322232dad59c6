/*
 * Runs the life of a singleton through the slot that its type shares with all its instances. A
 * request finds or makes the instance, the create hook claims the slot, and the quit or destroy
 * hook marks it as shut down. A duplicate that finds the slot taken by a live instance destroys
 * itself and leaves the slot alone.
 */
#include "framework/lifetime/SingletonBase.h"

#include "engine/Application.h"
#include "framework/lifetime/RootSingleton.h"

SingletonBase* SingletonBase::InstanceIn(Slot& slot) {
  if (!Application::IsPlaying() || slot.isShuttingDown) {
    throw CancelledError(Format("[Singleton] Instance '{0}' cannot be created because {1}", FullTypeName(slot.type),
                                Application::IsPlaying() ? "shutting down." : "not playing in editor"));
  }
  EnsureCreatedIn(slot);
  return slot.instance;
}

void SingletonBase::EnsureCreatedIn(Slot& slot) {
  if (!IsLive(slot.instance)) CreateInstance(slot);
}

void SingletonBase::CreateInstance(Slot& slot) {
  if (!Application::IsPlaying()) throw InvalidOperationError("cannot create instance in edit mode");

  // One that a scene holds may be asked for before its own create hook has run.
  slot.instance = slot.find();
  // When its create hook runs later, it finds itself in the slot and is not taken for a duplicate.
  if (slot.instance) return RootSingleton::MakePersistent(*slot.instance);

  // The create hook has already claimed the slot by the time this returns. A null result leaves
  // the slot empty, so the next request tries again.
  slot.instance = slot.create();
  if (!slot.instance) return;
  if (slot.instance->IsRootSingleton()) slot.instance->Item()->setObjectName("RootSingleton");
  RootSingleton::MakePersistent(*slot.instance);
  if (!slot.instance->AllowCreationOnDemand()) {
    Console::Error(
        Format("{0} was created on demand, but its configuration indicates this is an error. "
               "Wait for it to exist (with {0}.IsCreated) or rework your logic",
               ShortTypeName(slot.type)));
  }
}

void SingletonBase::OnCreate() {
  if (IsLive(_slot.instance) && _slot.instance != this) {
    if (IsRootSingleton()) Console::Log("destroying duplicate root singleton ...");
    return SceneObject::Destroy(Item());
  }

  // With the root moved here, the logged step below is normally left to the other singletons.
  if (IsRootSingleton()) RootSingleton::MakePersistent(*this);
  // Claimed before the linked singletons are made. If two types link to each other, the second
  // then finds this instance and does not create another.
  _slot.instance = this;
  _wasInitialized = true;
  if (RegisterAsService()) ServiceRegistry::Register(_slot.type, this);
  if (!RootSingleton::IsPersistent(*this)) {
    Console::Log(Format("Making {0} persistent", ShortTypeName(_slot.type)));
    RootSingleton::MakePersistent(*this);
  }
  RootSingleton::CreateLinkedSingletonsFor(_slot.type);
}

void SingletonBase::OnApplicationQuit() {
  // A duplicate must not shut down the type while the real instance lives.
  if (_slot.instance == this) _slot.isShuttingDown = true;
}

void SingletonBase::OnDestroy() {
  // The second test leaves out an instance that was found by search but whose create hook has not
  // run, so it was never registered.
  if (_slot.instance == this && _wasInitialized) {
    _slot.isShuttingDown = true;
    if (Application::IsPlaying() && errorIfDestroyedWhilePlaying()) {
      Console::Error(
          Format("[Singleton] Singleton {0} was destroyed while playing. Normally, singletons span the entire lifetime "
                 "of the app. You can disable this error by overriding errorIfDestroyedWhilePlaying",
                 Name()));
    }
    // The same condition and key as at registration, otherwise the registry logs an error.
    if (RegisterAsService()) ServiceRegistry::Unregister(_slot.type, this);
  }
  Console::Log(
      Format("[Singleton] Singleton {0}.OnDestroy() ({1})", Name(), _slot.isShuttingDown ? "shut down" : "duplicate"));
}

bool SingletonBase::IsRootSingleton() const {
  return _slot.type == typeid(RootSingleton);
}

#include "moc_SingletonBase.cpp"
