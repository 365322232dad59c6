/*
 * Fills the labels when the component starts, skipping one that is not set. Text is set by
 * property name, so the label's exact type does not matter.
 */
#include "framework/environment/WebViewVersionDisplay.h"

#include "framework/environment/EnvironmentHelper.h"

void WebViewVersionDisplay::OnStart() {
  if (_packageLabel) _packageLabel->setProperty("text", "WebView Package: " + EnvironmentHelper::WebViewPackageName());
  if (_versionLabel) _versionLabel->setProperty("text", "WebView Version: " + EnvironmentHelper::WebViewVersionName());
}

#include "moc_WebViewVersionDisplay.cpp"
