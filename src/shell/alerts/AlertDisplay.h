// Raises an alert that is configured in QML.
#pragma once

#include "engine/scene/Component.h"
#include "shell/alerts/Alert.h"

/// `positiveButton { title: "Yes"; onDismiss: shop.Buy() }`
class AlertDisplayButton : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString title MEMBER Title)
  Q_PROPERTY(bool dismissOnClick MEMBER DismissOnClick)

 public:
  QString Title;
  bool DismissOnClick = true;

 signals:
  /// The button was clicked.
  void dismiss();
};

class AlertDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString alertTitle MEMBER _alertTitle)
  Q_PROPERTY(QString alertMessage MEMBER _alertMessage)
  Q_PROPERTY(bool hasPositiveButton MEMBER _hasPositiveButton)
  Q_PROPERTY(bool hasNegativeButton MEMBER _hasNegativeButton)
  Q_PROPERTY(AlertDisplayButton* positiveButton READ PositiveButton CONSTANT)
  Q_PROPERTY(AlertDisplayButton* negativeButton READ NegativeButton CONSTANT)

 public:
  // Constant because the button is a member: QML fills in its properties but cannot replace it.
  AlertDisplayButton* PositiveButton() { return &_positiveButton; }
  AlertDisplayButton* NegativeButton() { return &_negativeButton; }

  Q_INVOKABLE void ShowAlertPopup();

 private:
  // The action emits `dismiss` on `button`, which must be one of this component's own, since only
  // this component's life is checked.
  Alert::Action ClickOf(AlertDisplayButton& button) const;

  QString _alertTitle = Alert::kDEFAULT_TITLE;
  QString _alertMessage = Alert::kDEFAULT_MESSAGE;
  // Filling in a button does not switch it on. With the positive button's title set to "Yes" and
  // both flags left false, the alert shows a single "Okay" that emits nothing.
  bool _hasPositiveButton = false;
  bool _hasNegativeButton = false;
  AlertDisplayButton _positiveButton;
  AlertDisplayButton _negativeButton;
};
