/*
 * Takes a player with claimable streak points from the dashboard to the streak window, at most
 * once per session. Configuration updates and the panel's setup both feed
 * OnUserRewardConfigUpdated, which checks whether a redirect may start. The redirect then puts up
 * a blocking overlay, polls until nothing else occupies the player, confirms that the user is
 * still the same and opens the window through the panel. The overlay and the user snapshot are
 * cleared however the redirect ends.
 */
#include "engagement/streak_window/RedirectToStreakWindow.h"

#include <QScopeGuard>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "data/models/StreakConfig.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "devtools/test_loops/TestLoops.h"
#include "engagement/streak_panel/StreakPointPanelDisplay.h"
#include "engagement/streak_window/StreakWindow.h"
#include "engine/core/Console.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "game/rewards/PointsAnimation.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "platform/InAppBrowser.h"
#include "shell/navigation/CashOutFlow.h"
#include "shell/navigation/SignInFlow.h"
#include "shell/navigation/UIController.h"
#include "ui/extensions/EngineObjectExtensions.h"
#include "ui/widgets/BlockingOverlay.h"

namespace {

constexpr auto kPrefix = "RedirectToStreakWindow: ";

bool IsBrowserOpen() {
  return InAppBrowser::Get().IsOpen();
}

// A missing UIController counts as viewing the dashboard, so its absence does not hold the
// redirect back.
bool IsViewingDashboard() {
  const UIController* ui = UIController::Instance();
  return !ui || ui->IsViewingDashboard();
}

bool IsPresentingGameRewards() {
  return PointsAnimation::IsCreated() && PointsAnimation::Instance()->IsBusyPlayingAnimation();
}

bool IsClearToShow() {
  return IsViewingDashboard() && !SceneChecker::IsLoading() && !IsPresentingGameRewards() && !IsBrowserOpen();
}

/// The notification centre does not hold the redirect back; it only hides the overlay.
void SetOverlayState(QQuickItem* overlay) {
  if (!overlay) return;
  const NotificationCenterManager* centre = NotificationCenterManager::Instance();
  const bool centreVisible = centre && centre->IsNotificationCenterVisible();
  // Set again at each recheck, so the overlay gives way when the browser or the centre opens and
  // returns when both are gone.
  SceneObject::SetActive(overlay, !centreVisible && !IsBrowserOpen());
}

// A redeemable streak with 0 points does not count, nor does one while a cash-out or sign-in is
// queued, since those flows go first.
bool HasClaimableStreakPoints(const StreakConfig& streak) {
  return streak.CanRedeem() && streak.Points() >= 1 && !CashOutFlow::IsQueued() && !SignInFlow::IsQueued();
}

}  // namespace

void RedirectToStreakWindow::OnEnable() {
  ListenWhileEnabled(UserDataManager::UserRewardConfigUpdated, &RedirectToStreakWindow::OnUserRewardConfigUpdated);
}

void RedirectToStreakWindow::OnPanelSetup() {
  // The panel is set up while its object is inactive, so only the component's own switch counts.
  if (!IsEnabled() || !UserDataManager::IsCreated()) return;
  // Picks up a configuration that was cached before the panel was ready; it takes the same path as
  // a fresh update.
  if (auto urc = UserDataManager::Instance()->GetUserRewardConfigCachedValue()) OnUserRewardConfigUpdated(urc);
}

void RedirectToStreakWindow::OnUserRewardConfigUpdated(const std::shared_ptr<UserRewardConfig>& urc) {
  if (UserDataManager::IsShuttingDown() || !urc || _redirectedThisSession) return;
  const auto streak = urc->StreakConfig();
  if (!streak) {
    Console::Error(QString(kPrefix) + "streak config is null");
    return;
  }
  // Worked out ahead of the checks so that they log just when a redirect was really held back.
  // None of them marks the session as redirected, so a later update can try again.
  const bool claimable = HasClaimableStreakPoints(*streak);
  if (!SceneChecker::IsInDashboard()) {
    if (claimable) Console::Log(QString(kPrefix) + "player has claimable streak points, but not in dashboard");
    return;
  }
  // A panel that the player could not tap is not opened for them either.
  if (!panelButton || !panelButton->IsInteractable()) {
    if (claimable) {
      Console::Log(QString(kPrefix) + "player has claimable streak points, but panel button is not interactable");
    }
    return;
  }
  if (UIController::IsCreated() && claimable && !UIController::Instance()->IsViewingDashboard()) {
    Console::Log(QString(kPrefix) +
                 "player has claimable streak points, but not in dashboard view (busy doing something)");
    return;
  }
  // Not awaited, so RedirectPlayerToStreakWindow handles its own failures.
  if (claimable) RedirectPlayerToStreakWindow(DestroyToken());
}

Task<> RedirectToStreakWindow::RedirectPlayerToStreakWindow(CancellationToken token) {
  Console::Log("Redirecting player to streak window");
  // Set before the first wait, so an update that arrives meanwhile cannot start a second redirect.
  // It is not taken back, so a test scenario, a timeout or a failure also uses up the session's
  // one attempt.
  _redirectedThisSession = true;
  if (TestLoops::IsTestScenario()) {
    Console::Log("Redirect to streak window ignored; currently in a test scenario");
    co_return;
  }
  // Declared ahead of the guard, which refers to it, so that the guard sees the overlay created
  // later and runs before this pointer goes. The pointer turns null if the scene has already
  // destroyed the overlay.
  QPointer<QQuickItem> overlay;
  // Also when this component goes mid-wait, which ends this coroutine without resuming it.
  const auto cleanUp = qScopeGuard([&overlay] {
    _userSnapshot.reset();
    EngineObjectExtensions::SafeDestroy(overlay.data());
  });
  try {
    overlay = BlockingOverlay::CreateBlockingOverlay(false);
    // Under the dashboard scene, the overlay goes away with that scene.
    if (Scene* dashboard = SceneChecker::GetScene(SceneChecker::kDashboard)) SceneObject::SetParent(overlay, dashboard);
    co_await OpenAndWaitForWindow(overlay, token);
  } catch (...) {
    ULog::Log(std::current_exception(), "RedirectPlayerToStreakWindow", false, true);
  }
}

Task<> RedirectToStreakWindow::OpenAndWaitForWindow(QPointer<QQuickItem> overlay, CancellationToken token) {
  Console::Log("waiting until clear to show streak window");
  // Taken before the wait and compared after it, so that the window is not opened for a different
  // user who signed in meanwhile.
  _userSnapshot = Auth::User().Snapshot();
  const bool clear = co_await WaitUntilClearToShowAsync(overlay, token);
  _userSnapshot.reset();
  if (!clear || token.IsCancelled()) co_return;
  Console::Log("clear to show streak window");

  if (UIController* ui = UIController::Instance(); ui && !ui->IsViewingDashboard()) ui->ToDashboard();

  // Any window's first change counts, shown or hidden. The listener outlives this wait when it times out, and goes
  // at the next change.
  const TaskSource<bool> appeared;
  // Shared with the callback, which can still run after this coroutine has ended, so the source
  // must not live on its frame alone.
  const auto listening = std::make_shared<CancellationSource>();
  StreakWindow::VisibilityChanged.Subscribe(Owner(listening->Token()), [appeared, listening](bool) {
    // Cancelled before the result is set, so the listener answers a single change and the result
    // is not set twice.
    listening->Cancel();
    appeared.SetResult(true);
  });
  const auto cancelled = token.OnCancelled([appeared] { appeared.SetCancelled(); });
  try {
    // The panel may have been destroyed during the wait for a clear dashboard.
    if (!streakPanel) throw InvalidOperationError("the streak panel is gone");
    // Opened after the subscription, so a window that appears during this very call is still
    // noticed.
    streakPanel->Open();
    // Converts milliseconds to seconds in floating point: 1500 would become 1.5, where an integer
    // division would give 1.
    co_await Tasks::WhenAny(appeared.GetTask(), Tasks::Delay(kTIMEOUT_MS / 1000.0, token));
  } catch (...) {
    // After a failed opening nobody waits for the window any more, so the listener goes at once.
    listening->Cancel();
    throw;
  }
  // Either task can end the wait, so the outcome is read from the source itself: success returns
  // quietly, cancellation is thrown on, and anything else is a timeout, which is logged without an
  // exception.
  if (!appeared.GetTask().Succeeded()) {
    if (appeared.GetTask().IsCancelled()) throw CancelledError();
    ULog::LogError(QString(kPrefix) + "timed out waiting for streak window to appear");
  }
}

Task<bool> RedirectToStreakWindow::WaitUntilClearToShowAsync(QPointer<QQuickItem> overlay, CancellationToken token) {
  for (;;) {
    SetOverlayState(overlay);
    // Leaving the dashboard also ends the loop, as there is no longer anything to wait for.
    if (!SceneChecker::IsInDashboard() || IsClearToShow()) break;
    co_await Tasks::Delay(kRecheckSeconds, token);
  }
  SetOverlayState(overlay);
  // Checked before the scene, so a changed user gives false even on a clear dashboard.
  if (!Auth::User().IsSame(_userSnapshot)) {
    ULog::LogError(QString(kPrefix) + "user has changed");
    co_return false;
  }
  // The loop has two exits, and this tells them apart: true when the dashboard is clear, false
  // when the player has left it.
  co_return SceneChecker::IsInDashboard();
}

#include "moc_RedirectToStreakWindow.cpp"
