// A component that sizes its own item, laid out horizontally and then vertically whenever something it follows moves.
#pragma once

#include <QList>
#include <QMetaObject>

#include "engine/scene/Component.h"

/// Qt Quick has no layout pass of its own to join, so a request lays the item out at once. What the controller sets
/// while it is on may not be bound in QML: it would be overwritten at the next pass. Switched off, it lets go and the
/// item keeps its last size.
class SelfLayoutController : public Component {
  Q_OBJECT

 public:
  /// Does nothing unless active and enabled, and nothing inside a pass of its own, which sets the very sizes it
  /// listens to.
  Q_INVOKABLE void RequestLayout();

 protected:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  /// Until the component is switched off, `signal` of `sender` requests a pass. A null sender is ignored.
  template <class Sender, class Signal>
  void Follow(const Sender* sender, Signal signal) {
    if (sender) _followed << connect(sender, signal, this, &SelfLayoutController::RequestLayout);
  }
  void FollowSize(const QQuickItem* item);

  /// Follows nothing yet: subclasses follow what they depend on, then call this, which lays out once.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isLayingOut = false;
  QList<QMetaObject::Connection> _followed;
};
