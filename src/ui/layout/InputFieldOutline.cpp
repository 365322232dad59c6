/*
 * Shows an outline while the text field below its item has the focus or holds text. On start it
 * finds the first field, watches its focus and hides the outline; each focus change then decides
 * anew. Without a field it logs an error and connects nothing.
 */
#include "ui/layout/InputFieldOutline.h"

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"

namespace {

bool IsTextField(const QQuickItem* item) {
  // Matching by class name with `inherits` also covers derived types, such as the text field and
  // text area of Qt Quick Controls.
  return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// Depth first, in the order the children are drawn.
QQuickItem* FindTextField(QQuickItem* item) {
  if (IsTextField(item)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* field = FindTextField(child)) return field;
  }
  return nullptr;
}

}  // namespace

void InputFieldOutline::OnStart() {
  InputField = FindTextField(Item());
  if (!InputField) {
    Console::Error("InputFieldOutline: There is no input field in this game object!", this);
    hasInputField = false;
    emit inputFieldChanged();
    return;
  }
  emit inputFieldChanged();
  _focus = connect(InputField, &QQuickItem::activeFocusChanged, this, &InputFieldOutline::OnFocusChanged);
  SceneObject::SetActive(Outline, false);
}

void InputFieldOutline::OnDestroy() {
  disconnect(_focus);
}

void InputFieldOutline::OnFocusChanged() {
  if (!InputField) return;
  const bool selected = InputField->hasActiveFocus();
  // A field that loses the focus keeps its outline if text was entered, and loses it if it is
  // empty.
  SceneObject::SetActive(Outline, selected || !InputField->property("text").toString().isEmpty());
}

#include "moc_InputFieldOutline.cpp"
