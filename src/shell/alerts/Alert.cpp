/*
 * Builds alerts through chained calls and hands them to `AlertManager`. Each setter writes into
 * the `Parts` that all copies share and returns another handle to them, so a caller may chain the
 * result or ignore it. The stock alerts are ordinary ones with a positive button, and nothing is
 * queued until `Show`. A change made after that still reaches the copy that the manager holds.
 */
#include "shell/alerts/Alert.h"

#include "engine/core/Console.h"
#include "shell/alerts/AlertManager.h"

// An action without a callback, such as a button's default one, does nothing. The owner is checked
// at each call, not when the alert is built, so it may go away while the alert waits.
void Alert::Action::operator()() const {
  if (_call && !_owner.IsGone()) Console::Guarded(_call);
}

Alert::Alert(const QString& title, const QString& message, bool cancelable)
    : _parts(std::make_shared<Parts>(Parts{.title = title, .message = message, .cancelable = cancelable})) {}

Alert Alert::SomethingWentWrong(Action handler) {
  return SomethingWentWrong(kDEFAULT_TITLE, kDEFAULT_MESSAGE, kDEFAULT_OKAY_BUTTON, std::move(handler));
}

Alert Alert::SomethingWentWrong(const QString& title, const QString& message, const QString& okayButton,
                                Action handler) {
  return Alert(title, message).SetPositiveButton(okayButton, std::move(handler));
}

Alert Alert::YouCannotDoThat(Action handler) {
  return Alert("Oops", "You cannot do that.").SetPositiveButton("Okay!", std::move(handler));
}

Alert Alert::YouWereSignedOut(Action onOkay) {
  return Alert("Oops", "You were signed out! Please sign in again.")
      .SetPositiveButton(kDEFAULT_OKAY_BUTTON, std::move(onOkay));
}

Alert Alert::CouldNotCommunicateWithServer(const QString& title, Action onOkay) {
  return Alert(title, "Unable to connect to the server. Please check your internet connection and try again.")
      .SetPositiveButton(kDEFAULT_OKAY_BUTTON, std::move(onOkay));
}

Alert Alert::CouldNotCommunicateWithServer(Action onOkay) {
  // The text picks the overload that takes a title, so this does not call itself.
  return CouldNotCommunicateWithServer("Connection Error", std::move(onOkay));
}

Alert Alert::NotImplemented(Action handler) {
  return Alert("Not Implemented", "This feature is not implemented yet. Please try again later.")
      .SetPositiveButton(kDEFAULT_OKAY_BUTTON, std::move(handler));
}

Alert Alert::SetTitle(const QString& title) {
  _parts->title = title;
  return *this;
}

Alert Alert::SetMessage(const QString& message) {
  _parts->message = message;
  // Clears what an earlier `SetStyledMessage` left, or the plain text would count as styled.
  _parts->messageIsStyled = false;
  return *this;
}

Alert Alert::SetStyledMessage(const QString& styledText) {
  _parts->message = styledText;
  _parts->messageIsStyled = true;
  return *this;
}

Alert Alert::SetCancelable(bool cancelable) {
  _parts->cancelable = cancelable;
  return *this;
}

Alert Alert::SetPositiveButton(const QString& title, Action handler, bool dismissOnClick) {
  // Replaces the whole button: a second call keeps nothing of the first title, handler or dismiss
  // choice.
  _parts->positiveButton = {title, std::move(handler), dismissOnClick};
  return *this;
}

Alert Alert::SetPositiveButton(const QString& title, Owner owner, std::function<void()> handler, bool dismissOnClick) {
  return SetPositiveButton(title, {std::move(owner), std::move(handler)}, dismissOnClick);
}

Alert Alert::SetNegativeButton(const QString& title, Action handler, bool dismissOnClick) {
  _parts->negativeButton = {title, std::move(handler), dismissOnClick};
  return *this;
}

Alert Alert::SetNegativeButton(const QString& title, Owner owner, std::function<void()> handler, bool dismissOnClick) {
  return SetNegativeButton(title, {std::move(owner), std::move(handler)}, dismissOnClick);
}

Alert Alert::SetOnDismiss(Owner owner, std::function<void()> handler) {
  _parts->onDismiss = {std::move(owner), std::move(handler)};
  return *this;
}

void Alert::Show() const {
  AlertManager::Instance()->Show(*this);
}

void Alert::Dismiss() const {
  // The queue lives in the manager, so without one there is nothing to dismiss.
  if (AlertManager::IsCreated() && !AlertManager::IsShuttingDown()) AlertManager::Instance()->Dismiss(*this);
}
