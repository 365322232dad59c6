// The base of a component that exists once, is made on first use and is kept across scene loads.
#pragma once

#include "framework/FrameworkHooks.h"
#include "framework/lifetime/SingletonBase.h"
#include "framework/lifetime/SingletonFactory.h"

/// `class AlertManager : public Singleton<AlertManager>`. Main thread only.
template <class T, class TFactory = DefaultFactory<T>>
class Singleton : public SingletonBase {
 public:
  /// Found in the scenes or made when missing; null only when the factory fails. Throws `CancelledError` once this
  /// type has begun to shut down, and while the engine is not playing.
  static T* Instance() { return static_cast<T*>(InstanceIn(TheSlot())); }

  static bool IsCreated() { return IsLive(TheSlot().instance); }
  /// True for good once the app quits or the instance is destroyed.
  static bool IsShuttingDown() { return TheSlot().isShuttingDown; }

  /// Unlike `Instance`, it creates one even after shut-down has begun.
  static void EnsureCreated() { EnsureCreatedIn(TheSlot()); }

  static void EnsureCreatedIfNotBootedNormally() {
    if (!FrameworkHooks::Get().startedInBootScene()) EnsureCreated();
  }

 protected:
  Singleton() : SingletonBase(TheSlot()) {}

 private:
  static Slot& TheSlot() {
    static Slot slot{.type = typeid(T),
                     .find = []() -> SingletonBase* { return Find::OfType<T>(); },
                     .create = []() -> SingletonBase* { return TFactory().Create(); }};
    return slot;
  }
};
