// A picture that draws through a material: the data of one, which a QML drawing such as `ShadedArt` binds to.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/scene/Material.h"

class MaterialImage : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  /// Shared with every other picture given the same one, until an effect gives this one a copy of its own.
  Q_PROPERTY(Material* material READ GetMaterial WRITE SetMaterial NOTIFY materialChanged)

 public:
  explicit MaterialImage(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  /// Null when it draws with none, or once its material is gone.
  Material* GetMaterial() const { return _material; }
  void SetMaterial(Material* material);

 signals:
  void materialChanged();

 private:
  QPointer<Material> _material;
};
