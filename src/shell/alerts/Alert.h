// A modal notice with up to two buttons. Alerts are shown one at a time, first in, first out.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Owner.h"

/// A handle: copies are the same alert. `Alert("Leave?", text, true).SetPositiveButton("Yes", this, leave).Show();`
class Alert {
 public:
  static constexpr auto kDEFAULT_TITLE = "Oops!";
  static constexpr auto kDEFAULT_MESSAGE = "Something went wrong. Please try again later.";
  static constexpr auto kDEFAULT_OKAY_BUTTON = "Okay";

  /// A callback that is skipped once its owner is gone, because an alert outlives the scene that raised it.
  class Action {
   public:
    Action() : _owner(nullptr) {}
    Action(Owner owner, std::function<void()> call) : _owner(std::move(owner)), _call(std::move(call)) {}

    /// An error is logged rather than thrown: it must not leave the player behind an alert that never closes.
    void operator()() const;

   private:
    Owner _owner;
    std::function<void()> _call;
  };

  struct AlertButton {
    QString Title;
    Action Handler;
    bool DismissOnClick = true;
  };

  Alert(const QString& title, const QString& message, bool cancelable = true);

  /// The stock alerts, built but not yet shown.
  static Alert SomethingWentWrong(Action handler = {});
  static Alert SomethingWentWrong(const QString& title, const QString& message, const QString& okayButton,
                                  Action handler = {});
  static Alert YouCannotDoThat(Action handler = {});
  static Alert YouWereSignedOut(Action onOkay = {});
  static Alert CouldNotCommunicateWithServer(const QString& title, Action onOkay = {});
  static Alert CouldNotCommunicateWithServer(Action onOkay = {});
  static Alert NotImplemented(Action handler = {});

  Alert SetTitle(const QString& title);
  Alert SetMessage(const QString& message);
  /// A message built with `RichText`, whose values are already escaped.
  Alert SetStyledMessage(const QString& styledText);
  Alert SetCancelable(bool cancelable);
  Alert SetPositiveButton(const QString& title, Action handler = {}, bool dismissOnClick = true);
  Alert SetPositiveButton(const QString& title, Owner owner, std::function<void()> handler, bool dismissOnClick = true);
  Alert SetNegativeButton(const QString& title, Action handler = {}, bool dismissOnClick = true);
  Alert SetNegativeButton(const QString& title, Owner owner, std::function<void()> handler, bool dismissOnClick = true);
  /// Runs when the alert is dismissed, whether it was on screen or still waiting.
  Alert SetOnDismiss(Owner owner, std::function<void()> handler);

  QString Title() const { return _parts->title; }
  QString Message() const { return _parts->message; }
  bool MessageIsStyled() const { return _parts->messageIsStyled; }
  bool Cancelable() const { return _parts->cancelable; }
  std::optional<AlertButton> PositiveButton() const { return _parts->positiveButton; }
  std::optional<AlertButton> NegativeButton() const { return _parts->negativeButton; }
  Action OnDismiss() const { return _parts->onDismiss; }

  void Show() const;
  /// Takes it off the screen or out of the queue. Does nothing when it is in neither.
  void Dismiss() const;

  bool operator==(const Alert&) const = default;

 private:
  struct Parts {
    QString title;
    QString message;
    bool messageIsStyled = false;
    bool cancelable = true;
    std::optional<AlertButton> positiveButton;
    std::optional<AlertButton> negativeButton;
    Action onDismiss;
  };

  std::shared_ptr<Parts> _parts;
};
