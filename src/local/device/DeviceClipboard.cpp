/*
 * Holds the phone's text and copies it outward to the computer's clipboard; nothing is read back
 * from there.
 */
#include "local/device/DeviceClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/core/Errors.h"

void DeviceClipboard::SetText(const QString& text) {
  if (_refuses) throw Error("The simulated clipboard refused the text");
  _text = text;
  QGuiApplication::clipboard()->setText(text);
  emit changed();
}

void DeviceClipboard::SetRefuses(bool refuses) {
  if (std::exchange(_refuses, refuses) != refuses) emit changed();
}

void DeviceClipboard::Clear() {
  // With nothing copied on the phone, the computer's clipboard is left alone.
  if (_text.isEmpty()) return;
  _text.clear();
  QGuiApplication::clipboard()->clear();
  emit changed();
}

#include "moc_DeviceClipboard.cpp"
