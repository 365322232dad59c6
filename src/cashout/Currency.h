// The labels of a currency's button in the cash-out view: its name and its symbol.
#pragma once

#include "engine/scene/Component.h"

class Currency : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* currencyName MEMBER currencyName)
  Q_PROPERTY(QQuickItem* currencySymbol MEMBER currencySymbol)

 public:
  QPointer<QQuickItem> currencyName;
  QPointer<QQuickItem> currencySymbol;

  void SetCurrencyName(const QString& text);
  void SetCurrencySymbol(const QString& text);
};
