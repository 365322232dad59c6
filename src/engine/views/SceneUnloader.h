// Unloads its own scene on one UI message, and sends another once the scene is gone.
#pragma once

#include "engine/scene/Component.h"

class SceneUnloader : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString request MEMBER _request)
  Q_PROPERTY(QString reply MEMBER _reply)

 protected:
  void OnEnable() override;

 private:
  void OnMessage(const QString& message);

  QString _request;
  QString _reply;
  bool _isUnloading = false;
};
