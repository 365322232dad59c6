// Passes the drags that land on its object on to the first of several receivers that is active.
#pragma once

#include <QQmlListProperty>

#include "ui/gestures/DragForwarding.h"

class DragEventForwarderList : public DragForwarding {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool warnIfNoTargets MEMBER warnIfNoTargets)
  /// In order of priority.
  Q_PROPERTY(QQmlListProperty<QQuickItem> dragTargets READ DragTargets)

 public:
  static constexpr auto kNoTargetsWarning = "No drag targets are active, so no drag events will be forwarded.";

  bool warnIfNoTargets = true;
  QList<QPointer<QQuickItem>> dragTargets;

  /// The first target that exists and is active in the hierarchy, or null.
  QQuickItem* GetDragTarget() const;

 protected:
  QQuickItem* Receiver() override { return GetDragTarget(); }
  /// Warns of each event that finds no target.
  void SplitDelta(DragPhase phase, PointerEventData& eventData) override;

 private:
  QQmlListProperty<QQuickItem> DragTargets();
};
