// The page's "activateMultiplier": turns on the points multiplier that a message offers and shows it in a window.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <optional>

#include "data/models/ServerResponse.h"
#include "messaging/notification_center/NotificationCenterBaseHandler.h"

class ActivateMultiplierWindow;
class NotificationCenterManager;

// Takes its window from QML and keeps no state of a running activation: id, centre and window go
// from step to step as arguments, so one activation does not overwrite another's.
class ActivateMultiplierHandler : public NotificationCenterBaseHandler {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlComponent* windowTemplate MEMBER windowTemplate)

 public:
  static constexpr auto kACTIVATE_MULTIPLIER_FUNC = "applyUniqueMultiplier";

  // The response class reads this code from the key "action", so the numbers must stay in step
  // with what the server sends.
  enum class ServerResponseCode { Activated = 0, Expired = 1, AlreadyActivated = 2, Unknown = 3 };
  Q_ENUM(ServerResponseCode)

  struct MultiplierActivationResult {
    /// Empty when the answer carries none.
    std::optional<float> Multiplier;
  };

  class ActivateMultiplierResponse;
  using IResponse = IServerResponse<MultiplierActivationResult, ServerResponseCode>;

  QString ActionName() const override { return "activateMultiplier"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr args) override;
  Task<bool> HandleAction(QString rawJsMessage, Json message,
                          std::shared_ptr<const NotificationCenterArgs> args) override;

  /// Ends when the window is gone.
  Task<> ActivateMultiplier(QString multiplierId, QPointer<NotificationCenterManager> nc);
  // Needs a response that is not null, while the window may be null: the activated case then skips
  // it.
  static Task<> HandleResponse(std::shared_ptr<IResponse> response, QPointer<ActivateMultiplierWindow> window);

  // Read each time an activation creates its window; it becomes null if the component is
  // destroyed.
  QPointer<QQmlComponent> windowTemplate;

 private:
  // Throws when the close, the call or the handling of the answer fails; ActivateMultiplier
  // catches that and shows it.
  Task<> Activate(QString multiplierId, QPointer<NotificationCenterManager> nc, bool wasVisible,
                  QPointer<ActivateMultiplierWindow> window);
};

class ActivateMultiplierHandler::ActivateMultiplierResponse final
    : public ServerResponse<MultiplierActivationResult, ServerResponseCode> {
 public:
  // Expired and AlreadyActivated are answers, but not successes.
  bool Success() const override { return ResponseCode() == ServerResponseCode::Activated; }

 protected:
  QString ResultCodeKeyName() const override { return "action"; }
  MultiplierActivationResult ParseResultFrom(const Json& data) const override;
};
