/*
 * Fills the offer popup with one picture per address and runs the offer's action when a picture is
 * tapped. Setup picks the addresses through UrlsFor and closes the popup at once when there are
 * none. A tap ends in the close button's handlers, or in Close when there is no such button.
 */
#include "cashout/lightning/LightningPromotedWalletOfferPopupDisplay.h"

#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/logging/ULogPrefixer.h"
#include "ui/cache/ImageLoader.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<LightningPromotedWalletOfferPopupDisplay>();
  return log;
}

}  // namespace

QStringList LightningPromotedWalletOfferPopupDisplay::UrlsFor(const PromotedWallet& promoted, PopupContext context) {
  QStringList urls;
  switch (context) {
    case PopupContext::PreCashOut: urls = promoted.DetailUrls(); break;
    case PopupContext::PostCashOut: urls = promoted.CashoutUrls(); break;
    default: throw ArgumentOutOfRangeError("context");
  }
  // With PostCashOut, no cash-out pictures and two banners, the two banners are returned. The
  // result is empty only when both lists are.
  return urls.isEmpty() ? promoted.BannerUrls() : urls;
}

void LightningPromotedWalletOfferPopupDisplay::Setup(const PromotedWallet& promoted, PopupContext context,
                                                     std::function<void()> onOfferClicked) {
  TransformExtensions::DestroyDynamicChildren(container);
  _offerClickedCallback = std::move(onOfferClicked);
  const QStringList urls = UrlsFor(promoted, context);
  if (urls.isEmpty()) {
    Log().LogError("LightningPromotedWalletOfferPopupDisplay: No URLs provided for the promoted wallet offer.");
    return Close();
  }
  if (!imageLoaderTemplate || !container) return;
  for (const QString& url : urls) {
    QQuickItem* picture = Resources::Instantiate(imageLoaderTemplate, container,
                                                 [](QQuickItem& item) { SceneObject::SetTag(&item, "Dynamic"); });
    if (auto* loader = Find::On<ImageLoader>(picture)) loader->LoadImageFireAndForget(url);
  }
}

void LightningPromotedWalletOfferPopupDisplay::OnOfferClicked() {
  Log().Log("Promo offer clicked");
  // An offer that is only to be looked at, as after a cash-out, has no action: the tap does
  // nothing and the popup stays open.
  if (!_offerClickedCallback) return;
  // A failing action is logged and goes no further, so the popup still closes.
  try {
    const auto call = _offerClickedCallback;
    call();
  } catch (...) {
    Log().Log(std::current_exception(), "LnPwOfferClick", false, true);
  }
  if (closeButton) {
    // Both the QML signal and the C++ event are fired, so that handlers attached either way run.
    // Closing is then left to them.
    emit closeButton->clicked();
    closeButton->Clicked.Raise();
  } else {
    Close();
  }
}

void LightningPromotedWalletOfferPopupDisplay::Close() {
  SceneObject::Destroy(Item());
}

#include "moc_LightningPromotedWalletOfferPopupDisplay.cpp"
