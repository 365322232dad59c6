// The Lightning side of the cash-out view: the list of wallet apps in its sections, the summary card, the hand-over of
// an invoice link to the chosen wallet, and the screen of a pending Lightning cash-out with its cancel.
#pragma once

#include <QQmlComponent>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cashout/lightning/LightningPromotedWalletOfferPopupDisplay.h"
#include "cashout/lightning/LightningWalletOptionDisplay.h"
#include "cashout/lightning/LightningWalletsConfig.h"
#include "cashout/lightning/ManualInvoiceWallet.h"
#include "cashout/lightning/PromotedWallet.h"
#include "engine/core/Json.h"
#include "engine/input/AbstractButton.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class CashOut;
class CashOutUI;
class LightningCashOutSummary;
class UserRewardConfig;

/// The catalogue has two sources: the wallets made in QML, and the server's whitelist, which says which of them are
/// offered, in which order, and which are recommended or promoted. Main thread only.
class LightningCashOut : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(LightningWalletsConfig* lightningConfig MEMBER lightningConfig)
  Q_PROPERTY(LightningWalletsConfig* walletConfig MEMBER walletConfig)
  Q_PROPERTY(ManualInvoiceWallet* manualInvoiceWallet MEMBER manualInvoiceWallet)
  Q_PROPERTY(QQuickItem* walletListContainer MEMBER walletListContainer)
  Q_PROPERTY(QQuickItem* pendingWalletContainer MEMBER pendingWalletContainer)
  Q_PROPERTY(QQuickItem* promotionTitleLabel MEMBER promotionTitleLabel)
  Q_PROPERTY(QQuickItem* installedWalletHeader MEMBER installedWalletHeader)
  Q_PROPERTY(QQuickItem* recommendedWalletHeader MEMBER recommendedWalletHeader)
  Q_PROPERTY(QQuickItem* recommendedWalletBodyText MEMBER recommendedWalletBodyText)
  Q_PROPERTY(QQuickItem* supportedWalletHeader MEMBER supportedWalletHeader)
  Q_PROPERTY(QQuickItem* advancedWalletHeader MEMBER advancedWalletHeader)
  Q_PROPERTY(Animator* cashOutAnimator MEMBER cashOutAnimator)
  Q_PROPERTY(CashOut* cashOutScript MEMBER cashOutScript)
  Q_PROPERTY(CashOutUI* cashOutUI MEMBER cashOutUI)
  Q_PROPERTY(LightningCashOutSummary* cashOutSummary MEMBER cashOutSummary)
  Q_PROPERTY(AbstractButton* pendingButton MEMBER pendingButton)
  Q_PROPERTY(QQmlComponent* promotedWalletOfferPopupTemplate MEMBER promotedWalletOfferPopupTemplate)
  /// Between `Setup` and `Teardown`: the wallet list takes the e-mail step's place.
  Q_PROPERTY(bool isSetUp READ IsSetUp NOTIFY isSetUpChanged)

 public:
  using LightningCashoutEvent = Event<>;

  static constexpr auto kCANCEL_CASHOUT_FUNCTION = "zorvosdk-cancelLightningCashOut";
  static constexpr auto kLightningFlag = "Lightning";

  /// The summary card's confirmation: the cash-out view sends the redeem request on it.
  static inline LightningCashoutEvent OnLightningCashout;

  /// What the whitelist says of one wallet.
  struct Promotion {
    std::optional<PromotedWallet> promoted;
    bool recommended = false;

    bool IsPromoted() const { return promoted.has_value(); }
  };

  QPointer<LightningWalletsConfig> lightningConfig;
  QPointer<LightningWalletsConfig> walletConfig;
  QPointer<ManualInvoiceWallet> manualInvoiceWallet;
  QPointer<QQuickItem> walletListContainer;
  QPointer<QQuickItem> pendingWalletContainer;
  QPointer<QQuickItem> promotionTitleLabel;
  QPointer<QQuickItem> installedWalletHeader;
  QPointer<QQuickItem> recommendedWalletHeader;
  QPointer<QQuickItem> recommendedWalletBodyText;
  QPointer<QQuickItem> supportedWalletHeader;
  QPointer<QQuickItem> advancedWalletHeader;
  QPointer<Animator> cashOutAnimator;
  QPointer<CashOut> cashOutScript;
  QPointer<CashOutUI> cashOutUI;
  QPointer<LightningCashOutSummary> cashOutSummary;
  QPointer<AbstractButton> pendingButton;
  QPointer<QQmlComponent> promotedWalletOfferPopupTemplate;

  // The catalogue.
  /// Builds the lists and the wallet list. Throws for a whitelist entry that is no map or has no "recommended".
  void Setup(const Json& whitelist, std::shared_ptr<UserRewardConfig> urc);
  /// Forgets the lists and the selection.
  void Teardown();
  void RebuildUI();
  bool IsSetUp() const { return _isSetUp; }

  /// The wallets of `lightningConfig` that the whitelist names, by its "order", ties in their own order.
  QList<LightningWallet*> GetOrderedWallets(const Json& whitelist) const;
  /// The ordered wallets that `walletConfig` knows, pseudo wallets only when asked, for which the selector says yes,
  /// each with the selector's value. The selector is given the wallet and its whitelist entry.
  template <class T>
  std::vector<std::pair<LightningWallet*, T>> SelectMatchingWallets(
      const Json& whitelist, const std::function<std::optional<T>(LightningWallet&, const Json&)>& selector,
      bool includePseudoWallets) const;
  QList<LightningWallet*> GetRecommendedWallets(const Json& whitelist) const;
  std::vector<PromotedWallet> GetPromotedWallets(const Json& whitelist) const;
  /// From the lists that `Setup` built; an error line and no promotion before it.
  Promotion IsPromotedWallet(const LightningWallet* wallet) const;
  /// The same, from the given whitelist, without `Setup`.
  Promotion IsPromotedWalletNoAssumeSetup(const QString& walletId, const Json& whitelist) const;

  // The screens.
  /// None until the player has picked a wallet.
  LightningWallet* SelectedLightningWallet() const { return _selectedWallet; }
  void OnWalletSelected(LightningWallet* wallet);
  /// Hands the link to the wallet, the selected one when none is given. The link is never logged.
  void HandleLNURL(const QString& link, LightningWallet* wallet = nullptr);
  /// The pending screen of the last cash-out record.
  void BuildPendingUI();
  /// Asks before the pending cash-out is cancelled and its points refunded.
  Q_INVOKABLE void Cancel();
  /// Back from the wallet list to the currencies.
  Q_INVOKABLE void OnBackToCurrencies();
  /// Opens the offer popup of a promoted wallet after its cash-out: its pictures only.
  void ShowPostCashOutOffer(const PromotedWallet& promoted);

  /// Empty when the promoted wallet has no pictures for before a cash-out.
  std::function<void()> CreatePromoOfferDetailAction(const PromotedWallet& promoted, std::function<void()> offerAction);

 signals:
  void isSetUpChanged();

 protected:
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  struct Sections;

  QList<LightningWallet*> SupportedWalletsOf(const Json& whitelist) const;
  LightningWallet* WalletWithId(const QString& walletId) const;
  void SetIsSetUp(bool isSetUp);
  void BuildPromotedSection(Sections& built);
  void BuildInstalledSection(Sections& built);
  void BuildRecommendedSection(Sections& built);
  void BuildSupportedSection(Sections& built);
  void BuildPseudoSection();
  void BuildWalletOptionDisplay(LightningWallet& wallet, const LightningWalletOptionDisplay::Config& row);
  std::function<void()> ChooseAction(LightningWallet* wallet);
  std::function<void()> StoreClickAction(LightningWallet* wallet, bool promoted, bool recommended);
  void ShowOfferPopup(const PromotedWallet& promoted, LightningPromotedWalletOfferPopupDisplay::PopupContext context,
                      std::function<void()> offerAction);
  void RestartCashOutView();
  Task<> RestartCashOutViewAsync();
  /// The refunded points as the server writes them; throws unless the server cancelled.
  Task<QString> AskToCancel();
  Task<> CancelCashOut();

  QList<QPointer<LightningWallet>> _supportedWallets;
  QList<QPointer<LightningWallet>> _recommendedWallets;
  std::vector<PromotedWallet> _promotedWallets;
  std::shared_ptr<UserRewardConfig> _userRewardConfig;
  QPointer<LightningWallet> _selectedWallet;
  bool _listenForInstalledWallets = false;
  bool _listenForWithdraw = false;
  bool _isSetUp = false;
  bool _isCancelling = false;
};
