// The library's entry: makes pages of Qt's web engine for the engine's web views.
#pragma once

#include <QObject>

#include "engine/web/WebEngineModule.h"

class WebEngineQuickModule final : public QObject, public WebEngineModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID WebEngineModule_iid)
  Q_INTERFACES(WebEngineModule)

 public:
  std::unique_ptr<WebPage> CreatePage(QQmlEngine& qml, const WebPageOptions& options, WebPageEvents events) override;
  void Start() override;
  bool IsStarted() const override { return _isStarted; }

 private:
  bool _isStarted = false;
};
