// Shows objects while a factor is at or above a threshold and hides them below it, at the next frame.
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

#include "ui/effects/ChangeByFactor.h"

class DeactivateObjectByFactor : public ChangeByFactor {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double threshold MEMBER threshold)
  /// Compares 1 - factor instead, so the objects show at low factors.
  Q_PROPERTY(bool invertThreshold MEMBER invertThreshold)
  Q_PROPERTY(QQmlListProperty<QQuickItem> targets READ Targets)

 public:
  double threshold = 0.5;
  bool invertThreshold = false;
  QList<QPointer<QQuickItem>> targets;

  QQmlListProperty<QQuickItem> Targets();
  /// Whether `f` shows the objects.
  bool ShowsAt(double f) const;

 protected:
  void ApplyFactor(double normalizedFactor) override;
  void OnUpdate() override;

 private:
  bool _makeActive = true;
  bool _needUpdate = false;
};
