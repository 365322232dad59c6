// The object that page scripts reach over the page's channel: one text a message.
#pragma once

#include <QObject>

#include <functional>

class PageBridge final : public QObject {
  Q_OBJECT

 public:
  /// Only the main frame's script knows the key, so that a sub-frame that speaks to the channel on its own is ignored.
  PageBridge(QString key, std::function<void(const QString&)> posted, QObject* parent = nullptr)
      : QObject(parent), _key(std::move(key)), _posted(std::move(posted)) {}

  /// The script that every page's main frame runs before its own: it offers `window.appBridge.postMessage(text)`,
  /// which keeps the messages posted before the channel is up and sends them first, in order.
  static QString PageScript(const QString& key);

  Q_INVOKABLE void postMessage(const QString& key, const QString& text) {
    if (key == _key) _posted(text);
  }

 private:
  QString _key;
  std::function<void(const QString&)> _posted;
};
