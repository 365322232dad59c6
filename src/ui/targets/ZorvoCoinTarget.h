// The points counter that points-coin flights fly to: it hears when a flight starts and ends, and swells as coins
// arrive.
#pragma once

#include <QPointer>

#include "ui/effects/ScaleOnEventEffect.h"
#include "ui/targets/TrackedTarget.h"

/// Its object's place is the flight's destination.
class ZorvoCoinTarget : public TrackedTarget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ScaleOnEventEffect* scaleOnEventEffect MEMBER _scaleOnEventEffect)

 public:
  /// True when a flight starts towards it, false when the flight ends.
  Q_INVOKABLE void Activate(bool value) { emit activated(value); }
  /// A coin arrived.
  Q_INVOKABLE void Hit();
  /// While its swell has not settled.
  bool IsScaled() const { return _scaleOnEventEffect && _scaleOnEventEffect->IsScaled(); }

 signals:
  void activated(bool value);

 protected:
  void InsertIntoTargetList() override;
  void RemoveFromTargetList() override;

 private:
  QPointer<ScaleOnEventEffect> _scaleOnEventEffect;
};
