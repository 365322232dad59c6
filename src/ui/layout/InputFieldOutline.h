// Shows an outline round a text field while it has the focus or holds text.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include "engine/scene/Component.h"

/// The field is a `TextInput` or `TextEdit`: its own item, else the first one below it. Having the focus is what
/// being selected means here.
class InputFieldOutline : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* outline MEMBER Outline)
  Q_PROPERTY(QQuickItem* inputField READ Field NOTIFY inputFieldChanged)
  Q_PROPERTY(bool hasInputField MEMBER hasInputField NOTIFY inputFieldChanged)

 public:
  QPointer<QQuickItem> Outline;
  QPointer<QQuickItem> InputField;
  bool hasInputField = true;

  QQuickItem* Field() const { return InputField; }

 signals:
  void inputFieldChanged();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnFocusChanged();

  QMetaObject::Connection _focus;
};
