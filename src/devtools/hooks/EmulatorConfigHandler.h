// The start-up popup that would let a developer send server-function calls to a backend emulator on their network.
#pragma once

#include "engine/scene/Component.h"

/// This build never shows the popup: it hides it at start and asks for no emulation. A production build refuses the
/// request for emulation, and reading the emulator's address throws there.
class EmulatorConfigHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* ipAddressField MEMBER ipAddressField)
  Q_PROPERTY(QQuickItem* configPopup MEMBER configPopup)

 public:
  static constexpr bool ShouldShowEmulatorConfigWindow = false;

  /// A text input.
  QPointer<QQuickItem> ipAddressField;
  QPointer<QQuickItem> configPopup;

  Q_INVOKABLE void OnEmulatePressed();
  Q_INVOKABLE void OnDoNotEmulatePressed();

 signals:
  void configFinished();

 protected:
  void OnStart() override;

 private:
  QString EnteredAddress() const;
};
