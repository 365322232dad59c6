// Lets a scroll view be dragged along an axis only while its content is larger than its viewport along it.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include "engine/scene/Component.h"

/// The scroll view is a `Flickable`, its own viewport. While it is on, it owns the view's `flickableDirection` and,
/// when neither axis may move, its `interactive`. It looks again whenever its own item, the view or the content
/// changes size.
class ScrollRectDragEnabler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
  Q_PROPERTY(bool affectHorizontal MEMBER affectHorizontal)
  Q_PROPERTY(bool affectVertical MEMBER affectVertical)

 public:
  QPointer<QQuickItem> scrollRect;
  bool affectHorizontal = true;
  bool affectVertical = true;

  struct Axes {
    bool horizontal = false;
    bool vertical = false;
    friend bool operator==(const Axes&, const Axes&) = default;
  };
  /// An axis not affected keeps what it had.
  static Axes Allowed(QSizeF viewport, QSizeF content, Axes affected, Axes current);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private slots:
  void Refresh();

 private:
  QList<QMetaObject::Connection> _followed;
};
