/*
 * Filters the window's events and takes out plain presses of the menu key, so that nothing in the
 * window acts on them as well.
 */
#include "devtools/menu/DeveloperMenuKey.h"

#include <QKeyEvent>

#include "devtools/menu/DeveloperMenu.h"
#include "engine/core/Console.h"

DeveloperMenuKey::DeveloperMenuKey(QObject& window) {
  if (DeveloperMenu::IsAvailable()) window.installEventFilter(this);
}

bool DeveloperMenuKey::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != kKey || key->modifiers() != Qt::NoModifier) return false;
  // A held key sends repeats, which are swallowed without toggling, or the menu would flicker.
  // `Toggle` can throw, and Qt does not support exceptions that leave an event handler.
  if (!key->isAutoRepeat()) Console::Guarded([] { DeveloperMenu::Toggle(); });
  return true;
}
