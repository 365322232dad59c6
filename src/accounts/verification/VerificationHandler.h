// The view in which a player types the six-digit code that the server mailed: six boxes over one hidden field that
// takes all typing, a busy sign, an error line and the "Verified" clip. A strategy drives it
// (`VerificationController`).
#pragma once

#include <QColor>

#include "accounts/verification/IVerificationHandler.h"
#include "accounts/verification/VerificationController.h"
#include "engine/core/WeakListProperty.h"
#include "engine/motion/Animator.h"
#include "engine/views/UIView.h"
#include "framework/lifetime/SingleInstance.h"

/// One a scene, never made on demand. What the player types is kept to six digits: a digit typed inside the code
/// takes the place of the one at the caret, a paste fills the boxes from the caret on, and Backspace removes one.
class VerificationHandler : public SingleInstance<VerificationHandler>, public IVerificationHandler {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* top MEMBER Top)
  Q_PROPERTY(QQuickItem* body MEMBER Body)
  Q_PROPERTY(QQuickItem* errorText MEMBER ErrorText)
  Q_PROPERTY(QQuickItem* loading MEMBER Loading)
  Q_PROPERTY(Animator* loadingAnimator MEMBER LoadingAnimator)
  Q_PROPERTY(UIView* verificationView MEMBER VerificationView)
  Q_PROPERTY(QQmlListProperty<QQuickItem> codeInputField READ CodeInputFieldList)
  Q_PROPERTY(QQuickItem* fakeInputField MEMBER FakeInputField)
  Q_PROPERTY(QColor filled MEMBER Filled)
  Q_PROPERTY(QColor selected MEMBER Selected)
  Q_PROPERTY(QColor unfilled MEMBER Unfilled)
  /// The back control does nothing while the "Verified" clip plays: the code was taken already.
  Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY canGoBackChanged)

 public:
  static constexpr int kNUM_DIGITS = 6;

  /// What the hidden field holds after a change, and where its caret stands.
  struct Entry {
    QString code;
    int caret = 0;

    bool operator==(const Entry&) const = default;
  };

  QPointer<QQuickItem> Top;
  QPointer<QQuickItem> Body;
  QPointer<QQuickItem> ErrorText;
  QPointer<QQuickItem> Loading;
  QPointer<Animator> LoadingAnimator;
  QPointer<UIView> VerificationView;
  /// The six boxes in reading order; each has a "text", a "color" and "isCaret".
  QList<QPointer<QQuickItem>> CodeInputField;
  /// A text input whose "text" and "cursorPosition" the view reads and writes.
  QPointer<QQuickItem> FakeInputField;
  QColor Filled;
  QColor Selected;
  QColor Unfilled;

  /// The code that `previous` becomes when the hidden field shows `typed` with the caret at `caret`: digits alone, at
  /// most six, a typed or pasted run written over the digits from where it went in.
  static Entry Edit(const QString& previous, const QString& typed, int caret);

  /// Waits for the backend, resets the view, hands it to the controller and brings it in.
  void Show(std::shared_ptr<VerificationController> controller);

  void SetTopText(const QString& text) override;
  void SetBodyText(const QString& styledText) override;
  void SetInvalidCode() override;
  void SetRetriesExhausted() override;
  void SetVerificationComplete() override;
  void SetFinished() override;
  void ResetUI() override;
  void AbortVerification() override;
  bool IsDrivenBy(const VerificationController* controller) const override;

  Q_INVOKABLE void OnBackButtonPressed();
  /// A box was tapped: the caret goes there, or to the end of the code when the box is beyond it.
  Q_INVOKABLE void OnInputFieldSelected(int index);
  /// The hidden field's text changed.
  Q_INVOKABLE void OnHiddenTextChanged();

  bool CanGoBack() const { return !_isVerifying; }
  QString Code() const { return _code; }

 signals:
  void canGoBackChanged();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  QQmlListProperty<QQuickItem> CodeInputFieldList() { return WeakListProperty(this, CodeInputField); }

  Task<> ShowAsync(std::shared_ptr<VerificationController> controller);
  Task<> AbortAsync();
  void FinishedVerification();
  void ValidateAndSubmit();
  void ClearBoxes();
  /// Writes the code into the hidden field and the boxes, without taking it for typing.
  void ShowEntry(const Entry& entry);
  void PaintBoxes();
  void SetBusy(bool isBusy);
  void SetVerifying(bool isVerifying);
  void FocusField();
  void ClearFocus();

  std::shared_ptr<VerificationController> _controller;
  QString _code;
  int _caret = 0;
  bool _listen = true;
  bool _isVerifying = false;
  bool _wantsFocus = false;
};
