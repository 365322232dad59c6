// The page's "redeemZorvoPointsGift": redeems the gift of points that a message offers, and shows the points
// flying into the balance.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <optional>

#include "data/models/ServerResponse.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class NotificationCenterManager;
class RedeemZorvoPointGiftWindow;

class RedeemZorvoPointGiftHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* windowTemplate MEMBER windowTemplate)

 public:
  static constexpr auto kREDEEM_GIFT_FUNC = "redeemZorvoPointsGift";
  static constexpr auto kGIFT_KEY = "giftId";
  /// The gift that stands for a redemption without a server, for trying the window out.
  static constexpr auto kTestGift = "test";

  enum class ServerResponseCode { Redeemed = 0, Expired = 1, AlreadyRedeemed = 2 };
  Q_ENUM(ServerResponseCode)

  struct RedeemGiftResult {
    qint32 PointsRedeemed = 0;
    /// Seconds of the coin stream.
    std::optional<float> Duration;
  };

  class RedeemGiftResponse;
  class SuccessResponse;
  using IResponse = IServerResponse<RedeemGiftResult, ServerResponseCode>;

  QString ActionName() const override { return "redeemZorvoPointsGift"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;

  /// Ends when the window is gone, and the centre has opened again after a redemption that did not go through.
  Task<> RedeemGift(QString giftId, QPointer<NotificationCenterManager> nc);
  static void HandleResponse(const std::shared_ptr<IResponse>& response, RedeemZorvoPointGiftWindow* window,
                             std::optional<qint32> previousPoints, std::optional<qint32> newPoints);

  QPointer<QQmlComponent> windowTemplate;

 private:
  /// True when the gift was redeemed.
  static Task<bool> Redeem(QString giftId, QPointer<RedeemZorvoPointGiftWindow> window);
};

class RedeemZorvoPointGiftHandler::RedeemGiftResponse final
    : public ServerResponse<RedeemGiftResult, ServerResponseCode> {
 public:
  bool Success() const override { return ResponseCode() == ServerResponseCode::Redeemed; }

 protected:
  QString ResultCodeKeyName() const override { return "action"; }
  RedeemGiftResult ParseResultFrom(const Json& data) const override;
};

class RedeemZorvoPointGiftHandler::SuccessResponse final : public IResponse {
 public:
  bool Success() const override { return true; }
  ServerResponseCode ResponseCode() const override { return ServerResponseCode::Redeemed; }
  RedeemGiftResult Result() const override { return {.PointsRedeemed = 1000}; }
};
