// Shows which web view the device has, on either or both of two labels.
#pragma once

#include "engine/scene/Component.h"

class WebViewVersionDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* webViewPackageNameLabel MEMBER _packageLabel)
  Q_PROPERTY(QQuickItem* webViewPackageVersionLabel MEMBER _versionLabel)

 protected:
  void OnStart() override;

 private:
  QPointer<QQuickItem> _packageLabel;
  QPointer<QQuickItem> _versionLabel;
};
