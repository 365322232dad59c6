/*
 * Builds a new `Alert` from the QML properties at each `ShowAlertPopup`, and turns a click into
 * the button's `dismiss` signal.
 */
#include "shell/alerts/AlertDisplay.h"

#include "engine/core/Console.h"

void AlertDisplay::ShowAlertPopup() {
  Alert alert(_alertTitle, _alertMessage);
  if (_hasPositiveButton) {
    alert.SetPositiveButton(_positiveButton.Title, ClickOf(_positiveButton), _positiveButton.DismissOnClick);
  }
  if (_hasNegativeButton) {
    alert.SetNegativeButton(_negativeButton.Title, ClickOf(_negativeButton), _negativeButton.DismissOnClick);
  }
  if (!_hasPositiveButton && !_hasNegativeButton) {
    Console::Error(
        "AlertDisplay: No buttons are set. At least one button should be set. Using default positive button.");
    alert.SetPositiveButton(Alert::kDEFAULT_OKAY_BUTTON);
  }
  alert.Show();
}

Alert::Action AlertDisplay::ClickOf(AlertDisplayButton& button) const {
  // The lambda refers to a member of this component, so `this` is the owner: once it is gone, the
  // click is skipped.
  return {this, [&button] { emit button.dismiss(); }};
}

#include "moc_AlertDisplay.cpp"
