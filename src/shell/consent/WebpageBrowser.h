// Opens the terms, privacy and help pages in the in-app browser, for the buttons of the dashboard and its panels.
#pragma once

#include "framework/lifetime/SingleInstance.h"

class WebpageBrowser : public SingleInstance<WebpageBrowser> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kTERMS_TITLE = "Terms & Privacy";
  static constexpr auto kSUPPORT_TITLE = "Help Center";

  Q_INVOKABLE void OnTermsButtonClicked();
  Q_INVOKABLE void OnZorvoTermsButtonClicked();
  Q_INVOKABLE void OnDashboardTermsButtonClicked();
  Q_INVOKABLE void OnSupportButtonClicked();
  /// Without the click sound and the analytics event. Only web and store addresses are opened (`OpenableUrl`).
  Q_INVOKABLE void OpenCustomURL(const QString& title, const QString& url);
  Q_INVOKABLE void OnClearCacheClicked();

 private:
  static void OpenTermsPage(const QString& url);
  static void OpenPage(const QString& title, const QString& url);
};
