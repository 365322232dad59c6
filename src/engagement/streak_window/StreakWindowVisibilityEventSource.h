// Turns the streak window's visibility into events that a scene or template can bind to.
#pragma once

#include <QQmlEngine>

#include "engine/scene/Component.h"

/// Listens to every window, from its creation to its destruction. QML binds its events as `onVisibilityChanged`,
/// `onVisible` and `onHidden`.
class StreakWindowVisibilityEventSource : public Component {
  Q_OBJECT
  QML_ELEMENT

 signals:
  /// True when a window became visible.
  void visibilityChanged(bool visible);
  void visible();
  void hidden();

 protected:
  void OnCreate() override;

 private:
  void OnStreakWindowVisibilityChanged(bool isVisible);
};
