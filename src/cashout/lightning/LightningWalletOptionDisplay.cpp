/*
 * Draws one wallet row from a Config and routes its button taps to the callbacks given there. The
 * summary card and the pending screen both use it, and what they leave out of the Config decides
 * which parts are hidden. Setup replaces the callbacks and the banners of an earlier call, so a
 * row can be set up again. A tap without a callback is only logged.
 */
#include "cashout/lightning/LightningWalletOptionDisplay.h"

#include "cashout/lightning/WebWallet.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/logging/ULogPrefixer.h"
#include "ui/cache/ImageLoader.h"
#include "ui/extensions/TransformExtensions.h"
#include "ui/widgets/Shine.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<LightningWalletOptionDisplay>();
  return log;
}

void SetText(QQuickItem* label, const QString& text) {
  // A template may leave a label out. The text is set by property name, so the label can be any
  // QML item that has a "text".
  if (label) label->setProperty("text", text);
}

/// Shown only with something to say.
void ShowText(QQuickItem* label, const QString& text) {
  SetText(label, text);
  SceneObject::SetActive(label, !text.isEmpty());
}

// Children are stacked in the order of childItems, so being placed after the last sibling puts the
// item on top. The list holds at least the item itself, so last() has something to return.
void MoveToEnd(QQuickItem* item) {
  QQuickItem* parent = item ? item->parentItem() : nullptr;
  if (!parent) return;
  const QList<QQuickItem*> siblings = parent->childItems();
  if (siblings.last() != item) item->stackAfter(siblings.last());
}

}  // namespace

void LightningWalletOptionDisplay::Setup(const Config& config) {
  TransformExtensions::DestroyDynamicChildren(promoBannerContainer);
  // The new wallet is stored before the signal goes out, so listeners already read the new one.
  // Setting the same wallet again emits nothing.
  if (std::exchange(_wallet, config.Wallet) != config.Wallet) emit walletChanged();
  // Without a wallet, the name and icon keep what they showed before.
  if (config.Wallet) {
    SetText(displayNameText, config.Wallet->DisplayName);
    if (walletIcon) walletIcon->setProperty("name", config.Wallet->Icon);
  }

  _primaryClickCallback = config.PrimaryCallback;
  _secondaryClickCallback = config.SecondaryCallback;
  // The primary button needs both a text and a callback: the pending row passes "CONFIRM" and
  // shows it, while the summary row passes a callback alone and does not. The secondary button
  // depends on its callback only, so callers can pass its text even when there is no offer.
  SceneObject::SetActive(primaryButton, !config.PrimaryText.isEmpty() && config.PrimaryCallback);
  SetText(primaryButtonText, config.PrimaryText);
  SceneObject::SetActive(secondaryButton, static_cast<bool>(config.SecondaryCallback));
  SetText(secondaryButtonText, config.SecondaryText);

  ShowText(currencyAmountText, config.CurrencyAmount);
  ShowText(currencyNameText, config.CurrencyName);
  if (shine) shine->SetEnabled(config.Shine);

  if (promoText) {
    ShowText(promoText, config.PromoText);
    SceneObject::SetActive(promoTextContainer, !config.PromoText.isEmpty());
    // Without a colour in the Config, the background keeps its current one.
    if (config.PromoTextBgColor && promoTextBgImage) promoTextBgImage->setProperty("color", *config.PromoTextBgColor);
  } else {
    SceneObject::SetActive(promoTextContainer, false);
  }
  _promoOfferCallback = config.PromoCallback;

  ShowPromoBanners(config.BannerUrls);
  // The item gets a name such as "Pending - " followed by the wallet's display name.
  if (!config.Context.isEmpty() && config.Wallet && Item()) {
    Item()->setObjectName(config.Context + " - " + config.Wallet->DisplayName);
  }
  // This comes after the banners, because items added later would otherwise be stacked above the
  // fixed content where they share its parent.
  MoveToEnd(fixedContent);
}

void LightningWalletOptionDisplay::ShowPromoBanners(const QStringList& urls) {
  if (!promoBannerContainer) return;
  for (const QString& url : urls) {
    // An empty address is logged and skipped, and the remaining banners are still loaded.
    if (url.isEmpty()) {
      Log().LogError("received an empty url for promo banner");
      continue;
    }
    if (!promoImageTemplate) continue;
    QQuickItem* picture = Resources::Instantiate(promoImageTemplate, promoBannerContainer,
                                                 [](QQuickItem& item) { SceneObject::SetTag(&item, "Dynamic"); });
    if (auto* loader = Find::On<ImageLoader>(picture)) loader->LoadImageFireAndForget(url);
  }
  // An empty list hides the container, including one that an earlier Setup had shown.
  SceneObject::SetActive(promoBannerContainer, !urls.isEmpty());
}

void LightningWalletOptionDisplay::OnPrimaryButtonClicked() {
  if (!_primaryClickCallback) return Log().LogWarning("Primary button clicked, but no callback was set.");
  // The callback is copied before the call, so it outlives a Setup that it may trigger on this
  // row; the other two button handlers do the same.
  const auto call = _primaryClickCallback;
  call();
}

void LightningWalletOptionDisplay::OnSecondaryButtonClicked() {
  if (!_secondaryClickCallback) return Log().LogWarning("Secondary button clicked, but no callback was set.");
  const auto call = _secondaryClickCallback;
  call();
}

void LightningWalletOptionDisplay::OnPromoOfferButtonClicked() {
  if (!_promoOfferCallback) return Log().LogWarning("Promo offer button clicked, but no callback was set.");
  const auto call = _promoOfferCallback;
  call();
}

void LightningWalletOptionDisplay::OnHelpButtonClicked() {
  // Only these two kinds of wallet have help to show. For another kind, or with no wallet set,
  // both casts give null and the tap does nothing.
  if (auto* web = qobject_cast<WebWallet*>(_wallet)) return web->ShowWebHelpAlert();
  if (auto* manual = qobject_cast<ManualInvoiceWallet*>(_wallet)) manual->ShowHelpAlert();
}

#include "moc_LightningWalletOptionDisplay.cpp"
