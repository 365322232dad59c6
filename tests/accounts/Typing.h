// Fills the account screens' text fields as a player does: a tap on the field, then keys.
#pragma once

#include "engine/scene/Stage.h"
#include "support/Driver.h"

/// Taps the middle of the shown field, which gives it the focus.
inline void TapField(Driver& app, const QString& name) {
  QQuickItem* field = app.Shown(name);
  ASSERT_TRUE(field) << name.toStdString() << " is not shown";
  app.Tap(field->mapToItem(Stage::Get(), field->boundingRect().center()));
}

/// Replaces what the field holds with `text`.
inline void Fill(Driver& app, const QString& name, const QString& text) {
  TapField(app, name);
  app.PressKey(Qt::Key_A, Qt::ControlModifier);
  app.PressKey(Qt::Key_Backspace);
  app.Type(text);
}
