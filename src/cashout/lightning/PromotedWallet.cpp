/*
 * Builds the promotion from its wallet, offer line, colour and picture lists, and refuses a null
 * wallet.
 */
#include "cashout/lightning/PromotedWallet.h"

#include "engine/core/Errors.h"

PromotedWallet::PromotedWallet(LightningWallet* wallet, QString promoOfferText,
                               std::optional<QColor> promoOfferTextBgColor, QStringList bannerUrls,
                               QStringList detailUrls, QStringList cashoutUrls)
    : _wallet(wallet),
      _promoOfferText(std::move(promoOfferText)),
      _promoOfferTextBgColor(promoOfferTextBgColor),
      _bannerUrls(std::move(bannerUrls)),
      _detailUrls(std::move(detailUrls)),
      _cashoutUrls(std::move(cashoutUrls)) {
  // This holds at construction only: the wallet is kept in a QPointer, so Wallet() turns null once
  // the wallet is destroyed.
  if (!wallet) throw ArgumentNullError("Promoted wallet cannot be null");
}
