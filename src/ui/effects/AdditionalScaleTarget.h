// A companion of a `ScaleOnEventEffect`: an object that swells along with it, from a resting scale of its own.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

class AdditionalScaleTarget : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target MEMBER target)
  Q_PROPERTY(QVector3D baseScale MEMBER baseScale)

 public:
  QPointer<QQuickItem> target;
  QVector3D baseScale{1, 1, 1};
};
