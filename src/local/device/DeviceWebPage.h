// The page of the simulated device's in-app browser: the engine's web view over its item, from the browser's opening
// to its closing.
#pragma once

#include <QPointer>

#include "engine/scene/Component.h"
#include "engine/scene/SortingCanvas.h"
#include "local/device/DeviceWebBrowser.h"

class WebView;

/// Declared inside the item that the page covers, which shows while the browser is open. The view is made when the
/// browser first asks for a page and goes when the item hides, with everything the page kept.
class DeviceWebPage : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(DeviceWebBrowser* browser MEMBER _browser)

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  /// Above the sheet that holds it, which lies among the device's own things over the app.
  static constexpr double kAboveSheet = SortingCanvas::DepthOf(SortingCanvas::Layer::System) + 0.5;

  WebView& EnsureView();
  void Carry(const DeviceWebBrowser::Request& request);
  void Follow();
  void Report();
  void DisposeView();

  QPointer<DeviceWebBrowser> _browser;
  QPointer<WebView> _view;
  /// The view shows once its first page is in, so that the spinner beneath it can be seen until then.
  bool _hasLoaded = false;
};
