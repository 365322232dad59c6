#include "engine/web/module/WebEngineQuickModule.h"

#include "engine/web/module/EnginePage.h"

std::unique_ptr<WebPage> WebEngineQuickModule::CreatePage(QQmlEngine& qml, const WebPageOptions& options,
                                                          WebPageEvents events) {
  EnginePage::FilterStartupNoise();
  return std::make_unique<EnginePage>(qml, options, std::move(events));
}

#include "moc_WebEngineQuickModule.cpp"
