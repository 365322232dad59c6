/*
 * Builds the script that gives a page its `appBridge`: Qt's channel client and the bridge code,
 * joined in one function. Texts posted before the channel connects wait in `pending` and are then
 * sent in order.
 */
#include "engine/web/module/PageBridge.h"

#include <QFile>

namespace {

constexpr auto kChannelScript = ":/qtwebchannel/qwebchannel.js";

/// The channel's client stays inside the function, so the page sees only `appBridge`.
constexpr auto kBridgeScript = R"(
  const pending = [];
  let bridge = null;
  window.appBridge = Object.freeze({
    postMessage(text) {
      if (bridge) bridge.postMessage(KEY, String(text));
      else pending.push(String(text));
    }
  });
  if (typeof qt !== "undefined" && qt.webChannelTransport) {
    const client = new QWebChannel(qt.webChannelTransport, (channel) => {
      bridge = channel.objects.appBridge;
      for (const text of pending.splice(0)) bridge.postMessage(KEY, text);
    });
    // The app's answer to a call of the document before this one can arrive here, where nobody waits for it.
    const handleResponse = client.handleResponse;
    client.handleResponse = (message) => {
      if (message.id in client.execCallbacks) handleResponse(message);
    };
  }
)";

}  // namespace

QString PageBridge::PageScript(const QString& key) {
  QFile client(kChannelScript);
  client.open(QIODevice::ReadOnly);
  // Each `KEY` becomes a quoted literal: with the key `ab-12`, the call reads
  // `postMessage("ab-12", text)`. Nothing is escaped, so the key must hold no quote or backslash.
  const QString bridge = QString(kBridgeScript).replace("KEY", '"' + key + '"');
  return "(function () {\n" + QString::fromUtf8(client.readAll()) + bridge + "})();\n";
}

#include "moc_PageBridge.cpp"
