// One row of a Lightning wallet: in the list, on the summary card and on the pending screen. Its set-up decides which
// of its parts show.
#pragma once

#include <QColor>
#include <QQmlComponent>

#include <functional>
#include <optional>

#include "cashout/lightning/LightningWallet.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class Shine;

class LightningWalletOptionDisplay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* walletIcon MEMBER walletIcon)
  Q_PROPERTY(QQuickItem* displayNameText MEMBER displayNameText)
  Q_PROPERTY(AbstractButton* primaryButton MEMBER primaryButton)
  Q_PROPERTY(QQuickItem* primaryButtonText MEMBER primaryButtonText)
  Q_PROPERTY(AbstractButton* secondaryButton MEMBER secondaryButton)
  Q_PROPERTY(QQuickItem* secondaryButtonText MEMBER secondaryButtonText)
  Q_PROPERTY(QQuickItem* currencyAmountText MEMBER currencyAmountText)
  Q_PROPERTY(QQuickItem* currencyNameText MEMBER currencyNameText)
  Q_PROPERTY(AbstractButton* promoOfferButton MEMBER promoOfferButton)
  Q_PROPERTY(QQuickItem* promoTextContainer MEMBER promoTextContainer)
  Q_PROPERTY(QQuickItem* promoText MEMBER promoText)
  Q_PROPERTY(QQuickItem* promoTextBgImage MEMBER promoTextBgImage)
  Q_PROPERTY(Shine* shine MEMBER shine)
  Q_PROPERTY(QQuickItem* promoBannerContainer MEMBER promoBannerContainer)
  Q_PROPERTY(QQuickItem* fixedContent MEMBER fixedContent)
  /// Its root carries an `ImageLoader`.
  Q_PROPERTY(QQmlComponent* promoImageTemplate MEMBER promoImageTemplate)
  /// The wallet of the last set-up, for the row's own help button.
  Q_PROPERTY(LightningWallet* wallet READ Wallet NOTIFY walletChanged)
  /// The wallet has something to say of itself: the ways without an app explain themselves.
  Q_PROPERTY(bool hasHelp READ HasHelp NOTIFY walletChanged)

 public:
  struct Config {
    /// "Promoted", "Installed", "Recommended", "Supported", "Pseudo", "Pending" or "Summary".
    QString Context;
    LightningWallet* Wallet = nullptr;
    std::function<void()> PrimaryCallback = {};
    QString PrimaryText = {};
    QString CurrencyName = {};
    QString CurrencyAmount = {};
    std::function<void()> SecondaryCallback = {};
    QString SecondaryText = {};
    QStringList BannerUrls = {};
    bool Shine = false;
    QString PromoText = {};
    std::optional<QColor> PromoTextBgColor = {};
    std::function<void()> PromoCallback = {};
  };

  QPointer<QQuickItem> walletIcon;
  QPointer<QQuickItem> displayNameText;
  QPointer<AbstractButton> primaryButton;
  QPointer<QQuickItem> primaryButtonText;
  QPointer<AbstractButton> secondaryButton;
  QPointer<QQuickItem> secondaryButtonText;
  QPointer<QQuickItem> currencyAmountText;
  QPointer<QQuickItem> currencyNameText;
  QPointer<AbstractButton> promoOfferButton;
  QPointer<QQuickItem> promoTextContainer;
  QPointer<QQuickItem> promoText;
  QPointer<QQuickItem> promoTextBgImage;
  QPointer<Shine> shine;
  QPointer<QQuickItem> promoBannerContainer;
  QPointer<QQuickItem> fixedContent;
  QPointer<QQmlComponent> promoImageTemplate;

  void Setup(const Config& config);
  LightningWallet* Wallet() const { return _wallet; }
  bool HasHelp() const { return _wallet && _wallet->IsPseudoWallet(); }

  Q_INVOKABLE void OnPrimaryButtonClicked();
  Q_INVOKABLE void OnSecondaryButtonClicked();
  Q_INVOKABLE void OnPromoOfferButtonClicked();
  /// What the wallet says of itself; only the two ways without an app have something to say.
  Q_INVOKABLE void OnHelpButtonClicked();

 signals:
  void walletChanged();

 private:
  void ShowPromoBanners(const QStringList& urls);

  QPointer<LightningWallet> _wallet;
  std::function<void()> _primaryClickCallback;
  std::function<void()> _secondaryClickCallback;
  std::function<void()> _promoOfferCallback;
};
