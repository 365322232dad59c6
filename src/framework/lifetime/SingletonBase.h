// All of a singleton that does not depend on its type: its fields, and how it claims and gives up its type's slot.
#pragma once

#include "engine/scene/Component.h"
#include "framework/lifetime/ServiceRegistry.h"

/// Derive from `Singleton`. An override of one of the three hooks calls the base's.
class SingletonBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool moveToRoot MEMBER _moveToRoot)
  Q_PROPERTY(bool moveToOrigin MEMBER _moveToOrigin)

 public:
  /// When false the object stays in its scene and goes with it.
  bool MoveToRoot() const { return _moveToRoot; }
  bool MoveToOrigin() const { return _moveToOrigin; }

  template <class TService>
  TService* ResolveService() const {
    return ServiceRegistry::LocateService<TService>();
  }

 protected:
  /// What is kept for each singleton type.
  struct Slot {
    const std::type_info& type;
    SingletonBase* (*find)();
    SingletonBase* (*create)();
    QPointer<SingletonBase> instance;
    bool isShuttingDown = false;
  };

  explicit SingletonBase(Slot& slot) : _slot(slot) {}

  static SingletonBase* InstanceIn(Slot& slot);
  static void EnsureCreatedIn(Slot& slot);

  /// A duplicate destroys its whole object, and is left with `WasInitialized` false.
  void OnCreate() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  bool WasInitialized() const { return _wasInitialized; }

  virtual bool RegisterAsService() const { return true; }
  virtual bool AllowCreationOnDemand() const { return true; }
  virtual bool errorIfDestroyedWhilePlaying() const { return true; }

 private:
  static void CreateInstance(Slot& slot);
  bool IsRootSingleton() const;

  Slot& _slot;
  bool _moveToRoot = true;
  bool _moveToOrigin = false;
  bool _wasInitialized = false;
};
