// A wallet that the server promotes with an offer: its line, the line's colour and the offer's pictures.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>

#include <optional>

#include "cashout/lightning/LightningWallet.h"

class PromotedWallet {
 public:
  /// Throws for a missing wallet.
  PromotedWallet(LightningWallet* wallet, QString promoOfferText, std::optional<QColor> promoOfferTextBgColor,
                 QStringList bannerUrls, QStringList detailUrls, QStringList cashoutUrls);

  LightningWallet* Wallet() const { return _wallet; }
  const QString& PromoOfferText() const { return _promoOfferText; }
  const std::optional<QColor>& PromoOfferTextBgColor() const { return _promoOfferTextBgColor; }
  /// The row's pictures, and the popup's last resort.
  const QStringList& BannerUrls() const { return _bannerUrls; }
  /// The popup's before a cash-out.
  const QStringList& DetailUrls() const { return _detailUrls; }
  /// The popup's after one.
  const QStringList& CashoutUrls() const { return _cashoutUrls; }

 private:
  QPointer<LightningWallet> _wallet;
  QString _promoOfferText;
  std::optional<QColor> _promoOfferTextBgColor;
  QStringList _bannerUrls;
  QStringList _detailUrls;
  QStringList _cashoutUrls;
};
