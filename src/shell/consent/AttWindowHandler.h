// The window that prepares an iOS player for the system's tracking question, which the loading screen waits for.
#pragma once

#include "engine/scene/Component.h"
#include "shell/consent/AttWindowWaiter.h"

/// Lives in the loading scene. It opens only in iOS builds, while tracking is not allowed yet and outside test loops.
/// It makes sure of the attribution handler as it starts, which asks the system.
class AttWindowHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* attCanvas MEMBER attCanvas)
  Q_PROPERTY(QQuickItem* alertWindow MEMBER alertWindow)
  Q_PROPERTY(QQuickItem* iPhonePanel MEMBER iPhonePanel)
  Q_PROPERTY(QQuickItem* iPadPanel MEMBER iPadPanel)

 public:
  QPointer<QQuickItem> attCanvas;
  QPointer<QQuickItem> alertWindow;
  QPointer<QQuickItem> iPhonePanel;
  QPointer<QQuickItem> iPadPanel;

  /// Await the result: it ends at once when the window has no reason to open.
  AttWindowWaiter PromptIfNeededCor() { return AttWindowWaiter(this); }

  Q_INVOKABLE void OnContinueButtonPressed();
  void DismissWindow();
  /// Shows or hides the window with the panel for this kind of device.
  void SetActivePanel(bool active);
  void SetPanelTitle();

  bool IsTablet() const;
  bool IsDisplayed() const;
  /// The system's version with at most one point: "17.2.1" gives "17.2", "17" gives "17".
  static QString GetDeviceVersion();
  static QString VersionFrom(const QString& systemDescription);

 protected:
  void OnStart() override;

 private:
  QQuickItem* Panel() const { return IsTablet() ? iPadPanel : iPhonePanel; }
};
