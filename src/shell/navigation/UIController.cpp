/*
 * Navigates by sending UI messages and learns what is showing from the views themselves.
 * NavigateTo records the target in _currentView at once, so that field holds the last view asked
 * for here, while GetVisibility tells what has really arrived. The waiting methods poll that
 * visibility each frame or so and throw once their token, this controller or the app has ended.
 */
#include "shell/navigation/UIController.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UIMessages.h"
#include "framework/tasks/ComponentExtensions.h"

namespace {

// Dereferences the view, so callers must test for null first.
bool IsOneOf(const UIView* view, std::initializer_list<UIView::Visibility> states) {
  return std::ranges::find(states, view->GetVisibility()) != states.end();
}

// A missing view counts as hidden, so an absent cash-out view does not keep IsViewingDashboard
// from being true.
bool IsHidden(const UIView* view) {
  return !view || view->GetVisibility() == UIView::Visibility::NotVisible;
}

// The callers pass EnumName of an animation, so renaming an enumerator changes which preset is
// looked up.
void LoadPreset(ViewPreset& behaviour, const QString& name) {
  behaviour = ViewPreset::Named(UIController::kSLIDE_PRESET_CATEGORY, name);
}

/// The UI message that brings the view in; the verification view has none.
const char* MessageFor(UIController::View view) {
  using View = UIController::View;
  switch (view) {
    case View::Dashboard: return "dashboard";
    case View::Auth: return "auth";
    case View::Account: return "account";
    case View::CashOut: return "cashout";
    case View::Verification: return nullptr;
  }
  return nullptr;
}

}  // namespace

void UIController::ToDashboard() {
  NavigateTo(View::Dashboard);
}

void UIController::ToAuth() {
  NavigateTo(View::Auth);
}

void UIController::ToSettings() {
  NavigateTo(View::Account);
}

void UIController::ToCashOut() {
  NavigateTo(View::CashOut);
}

void UIController::NavigateTo(View view) {
  // Must not be given Verification, for which MessageFor returns null; WaitForViewStateAsync
  // throws for that view before it gets here.
  _currentView = view;
  UIMessages::Send(MessageFor(view));
}

// Null also comes back, without an error line, for a valid view that is not set in the scene.
UIView* UIController::GetUIView(View view) const {
  switch (view) {
    case View::Dashboard: return Dashboard;
    case View::Auth: return Auth;
    case View::Account: return Account;
    case View::Verification: return Verification;
    case View::CashOut: return CashOut;
  }
  Console::Error("UIController: The following view is not valid: " + QString::number(static_cast<int>(view)));
  return nullptr;
}

void UIController::ChangeShowAnimation(View view, ShowAnimation animation) {
  Console::Log(Format("UIController: Change {0} to show {1}", EnumName(view), EnumName(animation)));
  if (UIView* target = GetUIView(view)) LoadPreset(target->ShowPreset, EnumName(animation));
  // ChangeHideAnimation has no such step, so the background keeps its own hide preset.
  if (view == View::Dashboard && Background) LoadPreset(Background->ShowPreset, EnumName(animation));
}

void UIController::ChangeHideAnimation(View view, HideAnimation animation) {
  Console::Log(Format("UIController: Change {0} to hide {1}", EnumName(view), EnumName(animation)));
  if (UIView* target = GetUIView(view)) LoadPreset(target->HidePreset, EnumName(animation));
}

void UIController::DisableSceneObjectWhenHidden(UIView* view, bool toggle) {
  if (view) view->DeactivateWhenHidden = toggle;
}

void UIController::ToggleSceneObject(QQuickItem* object) {
  if (object) SceneObject::SetActive(object, !SceneObject::IsActiveSelf(object));
}

bool UIController::IsViewingDashboard() const {
  // A view that is still sliding counts as present: with Auth at Hiding the result is false,
  // although the dashboard is already Visible.
  return Dashboard && Dashboard->GetVisibility() == Visibility::Visible && IsHidden(Auth) && IsHidden(Account) &&
         IsHidden(Verification) && IsHidden(CashOut);
}

Task<UIView*> UIController::WaitForViewStateAsync(View which, bool shouldOpen, CancellationToken cancelToken,
                                                  QList<Visibility> finishStates) {
  // An enum variable can hold a number that names no enumerator; such a value throws before any
  // view is touched.
  if (!QMetaEnum::fromType<View>().valueToKey(static_cast<int>(which))) throw ArgumentOutOfRangeError("which");
  QPointer<UIView> view = GetUIView(which);
  // Showing counts as open, so a second call during the slide-in does not navigate again. A
  // missing view needs no opening either, and no message is sent for it.
  const bool needsOpening = shouldOpen && view && !IsOneOf(view, {Visibility::Visible, Visibility::Showing});
  switch (which) {
    case View::Dashboard:
    case View::Auth:
    case View::Account:
    case View::CashOut:
      if (needsOpening) NavigateTo(which);
      break;
    case View::Verification:
      // Waiting for the verification view is still allowed when it is already shown or showing, or
      // when the caller does not ask to open it.
      if (needsOpening) {
        throw NotImplementedError("not supported: verification view needs a handler. See VerificationHandler");
      }
      break;
  }

  const ScopedToken mine = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const auto linked = CancellationSource::Linked({cancelToken, mine.Token()});
  co_await Wait::NextFrame();
  if (finishStates.isEmpty()) finishStates = {Visibility::Visible};
  // This wait also ends when the view is destroyed, so the pointer returned below can be null.
  co_await WaitForAsync(view, linked.Token(), finishStates);
  linked.Token().ThrowIfCancelled();
  co_return view.data();
}

Task<> UIController::WaitForAsync(QPointer<UIView> view, CancellationToken cancelToken, QList<Visibility> states) {
  // Linked here again because SignInFlow calls this method directly, with a token that need not
  // know of this controller's end.
  const ScopedToken mine = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  const auto linked = CancellationSource::Linked({cancelToken, mine.Token()});
  const CancellationToken token = linked.Token();
  co_await Wait::NextFrame();
  token.ThrowIfCancelled();
  // Cancellation ends the wait like a reached state does, so the token is tested once more
  // afterwards. The references in the lambda stay valid because this coroutine's frame lives on
  // while it is suspended.
  co_await Wait::Until([&] { return token.IsCancelled() || !IsLive(view) || states.contains(view->GetVisibility()); });
  token.ThrowIfCancelled();
}

#include "moc_UIController.cpp"
