// Asks the server once per dashboard whether this build is too old to play, and blocks the player when it is.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The dashboard adds one to its own object once the remote settings are ready; it lives and dies with the dashboard.
class UpgradeCheck : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto UpgradeCheckFunc = "requiresUpgrade";

  /// Never throws; the answer waits in `shouldBlockUser` for the next frame.
  void CheckForUpgradeFireAndForget();
  /// The alert whose only way on is the store page.
  static void BlockUser();
  /// Opens the store page and ends the app.
  static void ShowAppListing();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine CheckOnceBackendIsReady();
  /// Static, so that an answer that comes after the dashboard has gone still blocks the next one.
  static Task<> CheckForUpgradeAsync(QString appVersion);

  QString AppVersion;
  /// Set by an answer, consumed by the next frame of whichever check is then alive.
  static inline bool shouldBlockUser = false;
};
