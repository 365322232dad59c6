/*
 * Runs the sign-in on the dashboard: it opens the Auth view and waits until the player has a full
 * account or the view goes away. The component's end, the loading scene and a change of identity
 * are linked into one cancellation source, which Run shares with SignInIfRequiredAsync so that the
 * latter can cancel it too. RunFireAndForget turns the outcome into log lines.
 */
#include "shell/navigation/SignInFlow.h"

#include "backend/auth/IProxyUser.h"
#include "engine/core/Lifetime.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskUtil.h"
#include "shell/navigation/CashOutFlow.h"
#include "ui/widgets/FirstRunLoginPrompt.h"

namespace {

constexpr int kFramesBeforeTheView = 2;

}  // namespace

const ULogPrefixer& SignInFlow::Log() {
  static const auto log = ULogPrefixer::Get<SignInFlow>();
  return log;
}

void SignInFlow::OnEnable() {
  ListenWhileEnabled(FirstRunLoginPrompt::Pressed, &SignInFlow::QueueForExecution);
}

void SignInFlow::QueueForExecution() {
  if (EnvironmentHelper::IsAndroid() && CashOutFlow::IsQueued()) {
    return Log().LogError("SignInFlow should not be queued if cash out flow is already queued");
  }
  QueueOrRun();
}

void SignInFlow::RunFireAndForget() {
  Run().OnFinished(Owner::App(), [](const Task<>& run) {
    // Cancellation returns first, so an ordinary ending such as a closed view gives a warning and
    // not an error entry.
    if (run.IsCancelled()) return Log().LogWarning("sign-in flow cancelled: " + MessageOf(run.Failure()));
    if (run.Failed()) Log().Log(run.Failure(), "SignInFlow", false, true);
  });
}

Task<> SignInFlow::Run() {
  Log().Log("beginning sign in flow");
  _request.isQueued = false;
  const ScopedToken destroyed = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const ScopedToken leftTheDashboard = TaskUtil::CreateSceneLoadedCancellationToken(SceneChecker::kLoading);
  const ScopedToken identityChanged = Auth::CreateIdentityChangedCancellationToken();
  const auto linked = std::make_shared<CancellationSource>(
      CancellationSource::Linked({destroyed.Token(), leftTheDashboard.Token(), identityChanged.Token()}));

  co_await SignInIfRequiredAsync(linked);
  linked->Token().ThrowIfCancelled();
  Log().Log("sign in flow completed");
}

Task<> SignInFlow::SignInIfRequiredAsync(std::shared_ptr<CancellationSource> cancelSource) {
  // A full account returns here without waiting a frame or opening a view.
  if (!Auth::User().IsLimitedAccount()) co_return;
  const CancellationToken token = cancelSource->Token();
  token.ThrowIfCancelled();
  for (int frame = 0; frame < kFramesBeforeTheView; ++frame) co_await Wait::NextFrame();
  token.ThrowIfCancelled();

  // Held weakly, since the controller and the view may be destroyed during the waits that follow.
  const QPointer<UIController> controller = Controller();
  if (!controller) throw InvalidOperationError("there is no UIController to show the sign-in view");
  const QPointer<UIView> view = co_await controller->WaitForViewStateAsync(UIController::View::Auth, true, token);

  const TaskSource<> signedIn;
  const Lifetime listening;
  Auth::IdentityChanged().Subscribe(listening, [signedIn](Auth::IProxyUser& user) {
    if (!user.IsLimitedAccount()) signedIn.SetResult();
  });
  const Registration cancelled = token.OnCancelled([signedIn] { signedIn.SetCancelled(); });
  // Hiding already counts as leaving, so the flow does not wait for the view to finish sliding
  // out.
  const Task<> left =
      controller->WaitForAsync(view, token, {UIView::Visibility::Hiding, UIView::Visibility::NotVisible});
  // The wait ends the same way for a sign-in, a closed view or a cancellation; the checks after it
  // tell these apart.
  co_await Tasks::WhenAny(signedIn.GetTask(), left);
  token.ThrowIfCancelled();

  // The account decides, not the task that finished first: if the view closes for a player who has
  // just signed in, nothing is cancelled here.
  if (Auth::User().IsLimitedAccount()) {
    Log().Log("User did not sign in; cashout flow cancelled");
    // Cancelling the shared source lets the caller's token see it as well; the throw then ends
    // this coroutine through that same token.
    cancelSource->Cancel();
    token.ThrowIfCancelled();
  }
}

#include "moc_SignInFlow.cpp"
