// The base of components that fit a panel to the screen's safe area, told again whenever the area or screen changes.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

#include <optional>

#include "engine/scene/Component.h"

/// The screen is the stage: the window scales it as a whole, so its pixels are the screen's. Rectangles are given as
/// phones report them, from the bottom-left corner upwards, and anchors as fractions of the screen.
class SafeAreaListener : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* panel MEMBER _panel)
  Q_PROPERTY(bool logging MEMBER _logging)

 public:
  struct Area {
    /// In screen pixels, from the bottom-left corner.
    QRectF safe;
    QSizeF screen;
    QPointF anchorMin;
    QPointF anchorMax;
  };
  /// None for a screen without height or width, on which no anchor can be told.
  static std::optional<Area> AreaOf(const QRectF& safeFromTopLeft, QSizeF screen);

  /// The panel's own item unless one is set.
  QQuickItem* Panel() const;
  bool IsLogging() const { return _logging; }

  /// Places the panel between two anchors on its parent, given as fractions from the bottom-left corner.
  static void Anchor(QQuickItem* panel, QPointF anchorMin, QPointF anchorMax);

 protected:
  virtual void ApplySafeArea(const Area& area) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  QPointer<QQuickItem> _panel;
  bool _logging = false;
  QList<QMetaObject::Connection> _stage;
};
