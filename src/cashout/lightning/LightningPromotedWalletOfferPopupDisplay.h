// The popup of a promoted wallet's offer: its pictures, before a cash-out to take the offer, and after one to show it.
#pragma once

#include <QQmlComponent>

#include <functional>

#include "cashout/lightning/PromotedWallet.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class LightningPromotedWalletOfferPopupDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* container MEMBER container)
  /// Its root carries an `ImageLoader`.
  Q_PROPERTY(QQmlComponent* imageLoaderTemplate MEMBER imageLoaderTemplate)
  Q_PROPERTY(AbstractButton* closeButton MEMBER closeButton)

 public:
  enum class PopupContext { PreCashOut = 0, PostCashOut = 1 };

  QPointer<QQuickItem> container;
  QPointer<QQmlComponent> imageLoaderTemplate;
  QPointer<AbstractButton> closeButton;

  /// Without pictures for the context the popup takes itself away. Throws for an unknown context.
  void Setup(const PromotedWallet& promoted, PopupContext context, std::function<void()> onOfferClicked);
  /// A picture was tapped: the offer is taken, when there is one to take, and the popup closes.
  Q_INVOKABLE void OnOfferClicked();
  /// Takes the popup away.
  Q_INVOKABLE void Close();

  /// The pictures of the context: its own, else the banners.
  static QStringList UrlsFor(const PromotedWallet& promoted, PopupContext context);

 private:
  std::function<void()> _offerClickedCallback;
};
