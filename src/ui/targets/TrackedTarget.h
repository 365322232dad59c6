// Marks a counter as a place that flying rewards of one kind may fly to, while it is registered in `TargetList`.
#pragma once

#include "engine/scene/Component.h"

/// Registered when switched on. Switched off, it stays registered (a hidden counter still takes coins) unless
/// `trackOnlyWhenActive`; destroyed, it leaves.
class TrackedTarget : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  /// Lower comes first.
  Q_PROPERTY(int order MEMBER _order)
  Q_PROPERTY(bool trackOnlyWhenActive MEMBER _trackOnlyWhenActive)

 public:
  Q_INVOKABLE void StartTracking();
  Q_INVOKABLE void StopTracking();

  int Order() const { return _order; }
  bool IsTracked() const { return _tracked; }

 protected:
  virtual void InsertIntoTargetList() = 0;
  virtual void RemoveFromTargetList() = 0;

  void OnEnable() override { StartTracking(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int _order = 0;
  bool _trackOnlyWhenActive = false;
  bool _tracked = false;
};
