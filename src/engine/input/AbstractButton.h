// The behaviour of a button, without a look. The theme's controls derive from it.
#pragma once

#include <QQuickItem>

#include "engine/core/Event.h"

/// A button that is not interactable ignores presses but still keeps them from what lies beneath.
class AbstractButton : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

 public:
  /// For listeners in C++; raised after the `clicked` signal.
  Event<> Clicked;

  explicit AbstractButton(QQuickItem* parent = nullptr);

  QString Text() const { return _text; }
  void SetText(const QString& text);
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);
  bool IsPressed() const { return _isPressed; }

 signals:
  void clicked();
  void textChanged();
  void interactableChanged();
  void pressedChanged();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  void SetPressed(bool isPressed);

  QString _text;
  bool _isInteractable = true;
  bool _isHeld = false;
  bool _isPressed = false;
};
