// An open scene. Its children are its top-level objects, and go when it is unloaded.
#pragma once

#include <QQuickItem>

class Scene : public QQuickItem {
  Q_OBJECT

 public:
  Scene(const QString& name, QQuickItem* stage) : QQuickItem(stage) {
    setObjectName(name);
    setSize(stage->size());
  }

  QString Name() const { return objectName(); }
  /// False until its components have been created and enabled, and again while they are destroyed.
  bool IsLoaded() const { return _isLoaded; }

 private:
  friend class Scenes;
  bool _isLoaded = false;
};
