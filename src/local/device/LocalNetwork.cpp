/*
 * Fetches an address while the device is online and reports only the status and outcome, not the
 * body. The switch is read once, when GetAsync is called.
 */
#include "local/device/LocalNetwork.h"

#include <QNetworkReply>

#include "engine/core/PendingIo.h"
#include "engine/net/ReplyFinished.h"
#include "engine/tasks/Wait.h"

namespace {

/// Of real time: the transport's own limit.
constexpr int kTransferTimeoutMs = 30'000;
constexpr int kHttpOk = 200;
constexpr int kHttpMultipleChoices = 300;

Task<Network::Response> Offline() {
  co_await Wait::NextFrame();
  co_return Network::Response{.error = "The simulated device is offline"};
}

}  // namespace

Task<Network::Response> LocalNetwork::GetAsync(QUrl url) {
  return _device.IsOnline() ? Request(std::move(url)) : Offline();
}

Task<Network::Response> LocalNetwork::Request(QUrl url) {
  if (!_manager) _manager = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(url);
  request.setTransferTimeout(kTransferTimeoutMs);
  // Deletion is put off to the event loop, so the reply is not destroyed in the midst of one of
  // its own signals.
  const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
      _manager->get(request), [](QNetworkReply* done) { done->deleteLater(); });
  {
    // Lives only for the wait, hence the inner block.
    const PendingIo io;
    co_await ReplyFinished(*reply);
  }
  // Without an HTTP answer the attribute is empty and reads as 0. A 404 is an answer: it becomes a
  // ProtocolError with its status and no error text.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 0) co_return Response{.error = reply->errorString()};
  using enum Response::Result;
  co_return Response{.status = status,
                     .result = status >= kHttpOk && status < kHttpMultipleChoices ? Success : ProtocolError};
}
