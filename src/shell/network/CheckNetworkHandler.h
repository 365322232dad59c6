// The periodic check of the internet connection, and the alert that tells the player it is lost.
#pragma once

#include <QWindow>

#include "framework/lifetime/Singleton.h"
#include "platform/Network.h"

/// Every ten seconds of game time it asks the device and then fetches a public page; any answer at all proves the
/// connection. A loss shows an alert whose "Retry" checks again; until then nothing else is checked.
class CheckNetworkHandler : public Singleton<CheckNetworkHandler> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr double kINTERNET_CHECK_INTERVAL = 10.0;
  /// Only in a device-lab test loop.
  static constexpr int kMAX_RETRIES_IN_SCENARIO = 3;
  static constexpr double kRETRY_DELAY_IN_SCENARIO = 1.0;

  /// Raised after each check that succeeded or failed.
  static inline Event<> OnConnectionFound;
  static inline Event<> OnConnectionLost;

  /// The last check's verdict; true until a check fails.
  bool IsConnected() const { return _isConnected; }
  /// For the code that waits for the network: the first reading makes the check. While the app is not playing, or
  /// once the check has shut down, there is no verdict, and that reads as connected.
  static bool IsConnectedOnDemand();
  /// Makes the check, except while the app is not playing or once the check has shut down.
  static void EnsureWatching();

 protected:
  void OnCreate() override;
  /// In debug builds the key "I" fakes a lost connection during play.
  void OnUpdate() override;
  void OnDestroy() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Routine SetTimeout();
  Routine ConfirmStillConnected();
  Routine RunConnectionCheck();
  /// False, with the reason, only when no answer came at all.
  bool WasInternetReachable(const Network::Response& finishedRequest, QString& failReason);
  void ConnectionLost(const QString& reason);
  void CheckConnectionAsync();
  /// The window's key presses, in debug builds only.
  void WatchLossKey();

  bool _isConnected = true;
  bool _wasLossKeyPressed = false;
  /// The status of the last answer, so that a change is logged once.
  long _lastResponse = -1;
  QPointer<QWindow> _keyWindow;
};
