/*
 * Keeps the typed code, the hidden field and the boxes in step, and passes a complete code to the
 * strategy in _controller. Typing reaches OnHiddenTextChanged, where Edit works out the new code,
 * ShowEntry writes it back and the sixth digit leads to ValidateAndSubmit. The strategy replies
 * through the Set methods. _listen mutes the field's change signal during the view's own writes,
 * _wantsFocus remembers a focus that could not be given yet, and _isVerifying blocks the back
 * button while the clip plays.
 */
#include "accounts/verification/VerificationHandler.h"

#include "accounts/animation/LoadingAnimation.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/views/UIMessages.h"
#include "shell/alerts/Alert.h"
#include "shell/navigation/UIController.h"

namespace {

constexpr auto kVerifiedTrigger = "Verified";
constexpr auto kIdleState = "Idle";

// Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
bool IsCodeDigit(QChar character) {
  return character >= '0' && character <= '9';
}

QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar character : text) {
    if (IsCodeDigit(character)) digits += character;
  }
  return digits;
}

/// A strategy that has finished may still be inside one of its own methods: it goes at the end of the frame.
Task<> KeepUntilEndOfFrame(std::shared_ptr<VerificationController> /*controller*/) {
  // The coroutine owns its by-value parameter until it ends, which is what keeps the strategy
  // alive across this wait.
  co_await Wait::EndOfFrame();
}

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

}  // namespace

VerificationHandler::Entry VerificationHandler::Edit(const QString& previous, const QString& typed, int caret) {
  caret = std::clamp(caret, 0, static_cast<int>(typed.size()));
  // Text that went in at one place, with the rest as it was: it is written over the digits from there on.
  const int added = static_cast<int>(typed.size() - previous.size());
  // The text went in just before the caret, so it began this many characters earlier. With 123456
  // and a 9 typed after the 2, typed is 1293456 and the caret 3: added is 1, start is 2, and the
  // result is 129456 with the caret at 3.
  const int start = caret - added;
  if (added > 0 && start >= 0 && typed.left(start) == previous.left(start) && typed.mid(caret) == previous.mid(start)) {
    // Other characters are dropped from the run: pasting 34-56 after 12 gives 123456. A lone
    // letter leaves the code as it was, with the caret back at start.
    const QString digits = DigitsOf(typed.mid(start, added));
    const QString code = (previous.left(start) + digits + previous.mid(start + digits.size())).left(kNUM_DIGITS);
    return {code, std::min(start + static_cast<int>(digits.size()), static_cast<int>(code.size()))};
  }
  // Anything else, a deletion among it, is taken as it stands.
  const QString code = DigitsOf(typed).left(kNUM_DIGITS);
  // The caret is counted in digits, since characters dropped before it would shift it. Deleting
  // the 3 from 1234 gives 124 with the caret at 2.
  return {code, std::min(static_cast<int>(DigitsOf(typed.left(caret)).size()), static_cast<int>(code.size()))};
}

void VerificationHandler::Show(std::shared_ptr<VerificationController> controller) {
  ShowAsync(std::move(controller));
}

Task<> VerificationHandler::ShowAsync(std::shared_ptr<VerificationController> controller) {
  co_await BackendManager::WaitForReadyAsync({}, true);
  ResetUI();
  // The strategy must be set before the next call: its Handler() asks IsDrivenBy, and without this
  // its first texts would go to the view that does nothing.
  _controller = controller;
  controller->AboutToShowVerificationView();
  UIMessages::Send("verification");
}

void VerificationHandler::SetTopText(const QString& text) {
  SetText(Top, text);
}

void VerificationHandler::SetBodyText(const QString& styledText) {
  SetText(Body, styledText);
}

void VerificationHandler::SetInvalidCode() {
  SetBusy(false);
  SceneObject::SetActive(ErrorText, true);
  // ClearBoxes mutes the change signal, so emptying the field does not hide the error line that
  // was just shown.
  ClearBoxes();
  FocusField();
  Alert("Invalid Code", "The code is either invalid or expired. Please try again.", true)
      .SetPositiveButton("Try Again")
      .Show();
}

void VerificationHandler::SetRetriesExhausted() {
  SetBusy(false);
  SceneObject::SetActive(ErrorText, true);
  ClearBoxes();
  // The local copy holds the strategy during the call, in which it may call SetFinished and so
  // empty _controller.
  if (const auto controller = _controller) controller->UserWantsToCancel();
}

void VerificationHandler::SetVerificationComplete() {
  // A second success during the clip is ignored; it would subscribe and start the clip again.
  if (_isVerifying) return;
  SetBusy(false);
  SetVerifying(true);
  LoadingAnimation::OnVerifiedAnimationDone.Subscribe(this, &VerificationHandler::FinishedVerification);
  if (LoadingAnimator && LoadingAnimator->IsActiveAndEnabled()) {
    LoadingAnimator->SetTrigger(kVerifiedTrigger);
  } else {
    // Without a clip to play, nothing would ever end the wait.
    FinishedVerification();
  }
}

void VerificationHandler::FinishedVerification() {
  // Unsubscribing first keeps a later clip from ending this verification again.
  LoadingAnimation::OnVerifiedAnimationDone.Unsubscribe(this, &VerificationHandler::FinishedVerification);
  SetVerifying(false);
  if (const auto controller = _controller) controller->UserHasVerified();
}

void VerificationHandler::SetFinished() {
  // _controller is empty as soon as the exchange is done, so IsDrivenBy turns false at once, while
  // the object itself lives on until the end of the frame.
  if (_controller) KeepUntilEndOfFrame(std::exchange(_controller, nullptr));
}

void VerificationHandler::ResetUI() {
  ClearBoxes();
  SceneObject::SetActive(ErrorText, false);
  SetText(Body, {});
  SetBusy(false);
  if (LoadingAnimator && !_isVerifying) LoadingAnimator->Play(kIdleState);
  // Ready for the next code.
  FocusField();
}

void VerificationHandler::AbortVerification() {
  AbortAsync();
}

Task<> VerificationHandler::AbortAsync() {
  SetBusy(false);
  if (!VerificationView) co_return;
  if (VerificationView->GetVisibility() == UIView::Visibility::NotVisible) co_await Wait::NextFrame();
  UIController::DisableSceneObjectWhenHidden(VerificationView, true);
  VerificationView->Hide(true);
}

bool VerificationHandler::IsDrivenBy(const VerificationController* controller) const {
  return controller && _controller.get() == controller;
}

void VerificationHandler::OnBackButtonPressed() {
  if (_isVerifying) return;
  SetBusy(false);
  if (const auto controller = _controller) controller->UserWantsToCancel();
}

void VerificationHandler::OnInputFieldSelected(int index) {
  if (!FakeInputField || index < 0 || index >= kNUM_DIGITS) return;
  FocusField();
  // With 123 entered, a tap on the last box puts the caret at 3, the first empty box, so the code
  // never has gaps.
  ShowEntry({_code, std::min(index, static_cast<int>(_code.size()))});
}

void VerificationHandler::OnHiddenTextChanged() {
  if (!_listen || !FakeInputField) return;
  const QString previous = _code;
  const Entry entry =
      Edit(previous, FakeInputField->property("text").toString(), FakeInputField->property("cursorPosition").toInt());
  // Written back even when the code is unchanged, because the field may hold a character that has
  // to go: 12x becomes 12 again.
  ShowEntry(entry);
  // Typing a digit over an equal one changes nothing and does not submit. In a full code, a
  // different digit submits at once.
  if (entry.code == previous) return;
  SceneObject::SetActive(ErrorText, false);
  if (entry.code.size() == kNUM_DIGITS) ValidateAndSubmit();
}

void VerificationHandler::ValidateAndSubmit() {
  if (_code.size() != kNUM_DIGITS) return;
  // Without the focus the field takes no more typing while the code is checked; SetInvalidCode
  // gives it back.
  ClearFocus();
  SetBusy(true);
  // The strategy reports its own failures; the code itself is never logged.
  if (const auto controller = _controller) controller->Verify(_code);
}

void VerificationHandler::ClearBoxes() {
  ShowEntry({});
}

void VerificationHandler::ShowEntry(const Entry& entry) {
  _code = entry.code;
  _caret = entry.caret;
  if (FakeInputField) {
    // Setting the text fires the change signal, which would otherwise come back into
    // OnHiddenTextChanged as if the player had typed.
    _listen = false;
    if (FakeInputField->property("text").toString() != _code) FakeInputField->setProperty("text", _code);
    // Set after the text, since a caret position has to lie within the text that the field holds.
    FakeInputField->setProperty("cursorPosition", _caret);
    _listen = true;
  }
  PaintBoxes();
}

void VerificationHandler::PaintBoxes() {
  const bool isTyping = FakeInputField && FakeInputField->hasActiveFocus();
  for (int index = 0; index < CodeInputField.size(); ++index) {
    QQuickItem* box = CodeInputField[index];
    if (!box) continue;
    const bool isFilled = index < _code.size();
    box->setProperty("text", isFilled ? QString(_code[index]) : QString());
    // With 123 entered and the caret at 3, the fourth box is marked. With all six digits in and
    // the caret at 6, no box is.
    const bool isCaret = isTyping && index == _caret;
    box->setProperty("color", isCaret ? Selected : isFilled ? Filled : Unfilled);
    box->setProperty("isCaret", isCaret);
  }
}

void VerificationHandler::SetBusy(bool isBusy) {
  SceneObject::SetActive(Loading, isBusy);
}

void VerificationHandler::SetVerifying(bool isVerifying) {
  // The signal goes out only on a real change, so repeated calls with the same value do not
  // disturb the bindings.
  if (std::exchange(_isVerifying, isVerifying) != isVerifying) emit canGoBackChanged();
}

void VerificationHandler::FocusField() {
  // A field that cannot be seen yet takes the focus once the view shows it.
  _wantsFocus = true;
  if (FakeInputField && FakeInputField->isVisible()) FakeInputField->forceActiveFocus();
}

void VerificationHandler::ClearFocus() {
  _wantsFocus = false;
  if (FakeInputField) FakeInputField->setFocus(false);
}

void VerificationHandler::OnCreate() {
  SingleInstance::OnCreate();
  ClearBoxes();
}

void VerificationHandler::OnStart() {
  // Nothing is selected at first, unless a code entry began before the view first showed.
  if (!_wantsFocus) ClearFocus();
}

void VerificationHandler::OnUpdate() {
  // While _wantsFocus is set, a lost focus is taken back on the next update, so ClearFocus is the
  // way to give it up for good.
  if (_wantsFocus && FakeInputField && FakeInputField->isVisible() && !FakeInputField->hasActiveFocus()) {
    FakeInputField->forceActiveFocus();
  }
  // The caret also moves with the arrow keys and taps, which change no text.
  if (_listen && FakeInputField) {
    _caret = std::min(FakeInputField->property("cursorPosition").toInt(), static_cast<int>(_code.size()));
  }
  PaintBoxes();
}

void VerificationHandler::OnDisable() {
  // The strategy stays attached: disabling the view neither cancels nor finishes a code entry.
  if (_controller) ULogPrefixer::Get<VerificationHandler>().LogWarning("verification handler disabled");
}

#include "moc_VerificationHandler.cpp"
