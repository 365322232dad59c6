// Shows the server's popup messages one at a time, as small notification-centre pages, between games and on the
// dashboard.
#pragma once

#include <QQmlEngine>

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "framework/lifetime/Singleton.h"

class NotificationCenterConfig;
class NotificationCenterManager;
class UserRewardConfig;

class NotificationCenterPopups : public Singleton<NotificationCenterPopups> {
  Q_OBJECT

 public:
  static constexpr int kNC_POPUP_MESSAGE_TIMEOUT_MS = 30'000;
  static constexpr double kPopupScale = 0.8;

  struct PopUpMessage {
    int MessageId = 0;
    QString MessageType;
  };

  /// Raised at the end of a check that showed popups, when it was asked to, or when a check that was asked to found
  /// `PopUpDisplayed` set by another. It waits until no check shows popups any more, for that is what callers wait
  /// for.
  Event<> AllPopUpsClosed;

  /// True while a check shows its popups. A check that ends in any way, the centre gone or an entry malformed
  /// included, sets it back.
  bool PopUpDisplayed() const { return _checksShowing > 0; }

  /// Starts a check; `PopUpDisplayed` is already true on return when it found messages in a reward configuration
  /// that was there.
  void CheckForMessagesFireAndForget(bool invokeEvent);
  /// Ends when `nc` has closed and its overlay is hidden, or is gone.
  Task<> WaitForPopupClose(NotificationCenterConfig* ncc, NotificationCenterManager* nc, bool checkForMessages,
                           bool unpauseGame);

  /// Shows what waits and ends when the last has closed: at once if nothing waits.
  Task<> ShowWaitingPopups();

  static bool CanPopUp() { return _readyToPopUp; }
  static inline bool PushNotificationPopupAvailable = false;

  /// The message of one entry of "popupMessages"; nothing for an entry that is not a map, whose "type" is not a text
  /// or whose "mid" converts to no 32-bit integer.
  static std::optional<PopUpMessage> ReadMessage(const Json& entry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> CheckForMessages(bool invokeEvent);
  Task<> ShowMessages(Json messages);
  Task<> OpenPopUpMessage(PopUpMessage message);
  void OnLoadingScreenTransitionOut(bool firstLoad);

  int _checksShowing = 0;
  bool _allClosedOwed = false;
  bool _isOpeningPopupMessage = false;
  static inline bool _readyToPopUp = false;
};
