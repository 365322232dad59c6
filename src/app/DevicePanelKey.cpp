/*
 * Watches the window's events and turns a plain F2 press into a toggle of the device panel, while
 * other events pass on to the window.
 */
#include "app/DevicePanelKey.h"

#include <QKeyEvent>

#include "engine/core/Console.h"
#include "local/device/DevicePanel.h"

DevicePanelKey::DevicePanelKey(QObject& window, SimulatedDevice& device) : _device(device) {
  window.installEventFilter(this);
}

bool DevicePanelKey::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_F2 || key->modifiers() != Qt::NoModifier) return false;
  // Holding F2 sends repeated presses; they are swallowed without toggling, or the panel would
  // flicker.
  if (!key->isAutoRepeat()) Console::Guarded([this] { DevicePanel::Toggle(_device); });
  return true;
}
