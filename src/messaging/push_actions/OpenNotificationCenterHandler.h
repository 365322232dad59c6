// Opens the notification centre from a tapped push, on the page of the message that the push names, and holds the
// notification chain until the player has closed it.
#pragma once

#include <QQmlEngine>

#include <memory>
#include <optional>

#include "framework/logging/ULogPrefixer.h"
#include "messaging/push_actions/NotificationActionHandler.h"
#include "ui/widgets/ScopedBlockingOverlay.h"

class OpenNotificationCenterHandler : public NotificationActionHandler {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kOPEN_TIMEOUT_MS = 15'000;
  static constexpr double kInGameScale = 0.8;
  static constexpr auto kPushPagePath = "push";

  static const ULogPrefixer& Log();

  /// A game scene is loaded: the centre opens smaller, without its header, over the paused game.
  static bool InGame();
  /// The popups are ready to show, or a game is loaded.
  static bool CanOpen();

  QString Action() const override { return "openNotificationCenter"; }
  /// Answers true whatever happens, once the centre has closed and the reward configuration has been refreshed.
  Task<bool> HandleAction(NotificationEventData data, EventArgsPtr args) override;

 private:
  using Overlay = std::optional<ScopedBlockingOverlay>;

  /// The part whose failures are logged rather than passed on; it removes the overlay once the centre may open.
  static Task<> OpenAndWaitForClose(NotificationEventData data, std::shared_ptr<Overlay> overlay);
};
