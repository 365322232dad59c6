// Takes a player who has streak points to collect into the streak window, once a run of the app, as soon as the
// dashboard shows nothing else.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include <memory>
#include <optional>

#include "backend/auth/UserSnapshot.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

class AbstractButton;
class StreakPointPanelDisplay;
class UserRewardConfig;

/// Sits with the dashboard's streak panel, whose command opens the window. While a redirect waits, a blocking
/// overlay covers the dashboard, except while the notification centre is open.
class RedirectToStreakWindow : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(StreakPointPanelDisplay* streakPanel MEMBER streakPanel)
  /// The redirect happens only while this button takes taps.
  Q_PROPERTY(AbstractButton* panelButton MEMBER panelButton)

 public:
  /// How long a redirect waits for the window to appear.
  static constexpr double kTIMEOUT_MS = 5000.0;
  /// How often a waiting redirect looks again whether the dashboard is clear.
  static constexpr double kRecheckSeconds = 0.25;

  QPointer<StreakPointPanelDisplay> streakPanel;
  QPointer<AbstractButton> panelButton;

  /// For the panel's setup event: the check, with the configuration that the user data manager holds. A disabled
  /// redirect, as in the game's copy of the panel, checks nothing.
  Q_INVOKABLE void OnPanelSetup();

 protected:
  void OnEnable() override;

 private:
  void OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& urc);
  Task<> RedirectPlayerToStreakWindow(CancellationToken token);
  Task<> OpenAndWaitForWindow(QPointer<QQuickItem> overlay, CancellationToken token);
  Task<bool> WaitUntilClearToShowAsync(QPointer<QQuickItem> overlay, CancellationToken token);

  /// Set by the first redirect of the run, whatever its outcome; nothing clears it.
  static inline bool _redirectedThisSession = false;
  /// The player for whom a redirect waits.
  static inline std::optional<Auth::UserSnapshot> _userSnapshot;
};
