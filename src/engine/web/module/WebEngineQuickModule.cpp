#include "engine/web/module/WebEngineQuickModule.h"

#include <QQuickWebEngineProfile>

#include "engine/web/module/EnginePage.h"

std::unique_ptr<WebPage> WebEngineQuickModule::CreatePage(QQmlEngine& qml, const WebPageOptions& options,
                                                          WebPageEvents events) {
  EnginePage::FilterStartupNoise();
  _isStarted = true;
  return std::make_unique<EnginePage>(qml, options, std::move(events));
}

void WebEngineQuickModule::Start() {
  EnginePage::FilterStartupNoise();
  // Qt starts its engine with the first profile and keeps it running until the application ends; a profile that lives
  // only as long as this call starts it and leaves nothing else behind.
  const QQuickWebEngineProfile starter;
  _isStarted = true;
}

#include "moc_WebEngineQuickModule.cpp"
