/*
 * Draws the chosen wallet's summary row into the card and keeps the action that the card's confirm
 * button runs. The cash-out view calls Setup and then Show when a wallet is picked, and Hide on
 * the way back to the currencies. Hiding leaves both the row and the action in place.
 */
#include "cashout/lightning/LightningCashOutSummary.h"

#include "cashout/CashOut.h"
#include "cashout/lightning/LightningWalletOptionDisplay.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/logging/ULogPrefixer.h"
#include "ui/extensions/TransformExtensions.h"

void LightningCashOutSummary::Setup(LightningWallet* wallet, const QString& amount, std::function<void()> primaryAction,
                                    std::function<void()> secondaryAction) {
  TransformExtensions::DestroyAllChildren(container);
  // Copied here, not moved, because the same function is moved into the row further down.
  _clickCallback = primaryAction;
  if (!wallet || !wallet->SummaryTemplate || !container) return;
  QQuickItem* row = Resources::Instantiate(wallet->SummaryTemplate, container, [](QQuickItem& item) {
    SceneObject::SetTag(&item, "Dynamic");
    item.setPosition({0, 0});
    item.setRotation(0);
  });
  if (auto* display = Find::On<LightningWalletOptionDisplay>(row)) {
    // No PrimaryText is given, so the row hides its own primary button and confirming is left to
    // the card's.
    display->Setup({.Context = "Summary",
                    .Wallet = wallet,
                    .PrimaryCallback = std::move(primaryAction),
                    .CurrencyName = CashOut::kKeltrum,
                    .CurrencyAmount = amount,
                    .SecondaryCallback = std::move(secondaryAction),
                    .SecondaryText = "See the offer"});
  }
}

void LightningCashOutSummary::Show() {
  SceneObject::SetActive(Item(), true);
}

void LightningCashOutSummary::Hide() {
  SceneObject::SetActive(Item(), false);
}

void LightningCashOutSummary::OnButtonClicked() {
  if (!_clickCallback) return ULogPrefixer::Get<LightningCashOutSummary>().LogWarning("no wallet is chosen yet");
  // The local copy stays alive even if the action leads to another Setup, which replaces the
  // member.
  const auto call = _clickCallback;
  call();
}

#include "moc_LightningCashOutSummary.cpp"
