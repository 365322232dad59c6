// The Lightning side of the cash-out view: the list of wallet apps, the summary card, the hand-over of an invoice link
// to the chosen wallet and the screen of a pending Lightning cash-out. This declares what the cash-out view asks of
// it; the wallet catalogue fills it in.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "framework/analytics/AnalyticsEvents.h"

class UserRewardConfig;

/// The cash-out view holds it by an editor reference that may be empty; without it no wallet is ever selected.
class LightningCashOut : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the wallet catalogue")

 public:
  /// What a redeem request and its analytics need of the wallet that the player picked.
  struct SelectedWallet {
    AnalyticsEvents::Wallet wallet;
    bool promoted = false;
    bool recommended = false;
  };

  /// The summary card's confirmation: the cash-out view sends the redeem request on it.
  static inline Event<> OnLightningCashout;

  /// Builds the wallet lists from the server's whitelist.
  virtual void Setup(const Json& supportedWallets, std::shared_ptr<UserRewardConfig> urc) = 0;
  /// Forgets the lists and the selection.
  virtual void Teardown() = 0;
  /// The screen of the pending Lightning cash-out of the last cash-out record.
  virtual void BuildPendingUI() = 0;
  /// None until the player has picked a wallet. Probes the wallet's install state.
  virtual std::optional<SelectedWallet> SelectedLightningWallet() = 0;
  /// Hands the invoice link to the selected wallet; throws when that fails. The link is never logged.
  virtual void HandleLNURL(const QString& lnurl) = 0;
  /// The action of the offer button after a cash-out to a promoted wallet; empty for any other wallet.
  virtual std::function<void()> PostCashOutOffer(const QString& walletId, const Json& whitelist) = 0;
};
