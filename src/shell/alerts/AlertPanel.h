// The one panel on which alerts appear. A running game is paused for as long as it is up.
#pragma once

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"
#include "shell/alerts/Alert.h"

class AlertPanel : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* positiveButton MEMBER _positiveButton)
  Q_PROPERTY(AbstractButton* negativeButton MEMBER _negativeButton)
  Q_PROPERTY(QQuickItem* alertPanelObject MEMBER _alertPanelObject)
  Q_PROPERTY(QString titleText MEMBER _titleText NOTIFY textChanged)
  Q_PROPERTY(QString messageText MEMBER _messageText NOTIFY textChanged)
  Q_PROPERTY(bool messageIsStyled MEMBER _messageIsStyled NOTIFY textChanged)

 public:
  /// The panel of a loaded scene, or else a new one from the template. From then on it survives scene loads.
  static AlertPanel* Instance();

  void Show(Alert alert);
  /// Does nothing while no alert is shown.
  void Dismiss();
  /// Runs last in each dismissal, when the panel is free again.
  void SetOnDismiss(Alert::Action onDismiss) { _onDismiss = std::move(onDismiss); }

 signals:
  void textChanged();

 private:
  void SetUp(AbstractButton& button, const std::optional<Alert::AlertButton>& content);
  void Click(const Alert::AlertButton& content);

  QPointer<AbstractButton> _positiveButton;
  QPointer<AbstractButton> _negativeButton;
  QPointer<QQuickItem> _alertPanelObject;
  QString _titleText;
  QString _messageText;
  bool _messageIsStyled = false;

  Alert::Action _onDismiss;
  std::optional<Alert> _currentAlert;
  int _showCount = 0;
};
