// The card that sums a Lightning cash-out up before it is made: the chosen wallet with the amount, and the button that
// confirms it.
#pragma once

#include <functional>

#include "cashout/lightning/LightningWallet.h"
#include "engine/scene/Component.h"

class LightningCashOutSummary : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* container MEMBER container)

 public:
  QPointer<QQuickItem> container;

  /// The wallet's summary row shows the amount; `secondaryAction`, when there is one, opens the wallet's offer.
  void Setup(LightningWallet* wallet, const QString& amount, std::function<void()> primaryAction,
             std::function<void()> secondaryAction);
  Q_INVOKABLE void Show();
  Q_INVOKABLE void Hide();
  /// The card's confirm button.
  Q_INVOKABLE void OnButtonClicked();

 private:
  std::function<void()> _clickCallback;
};
