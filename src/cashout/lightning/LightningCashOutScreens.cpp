// The screens around a chosen wallet: the summary card, the offer popup, the hand-over of the invoice link, the
// pending screen and the cancel.
#include "backend/functions/CloudFunctions.h"
#include "cashout/CashOut.h"
#include "cashout/CashOutUI.h"
#include "cashout/lightning/LightningCashOut.h"
#include "cashout/lightning/LightningCashOutSummary.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/dashboard/DashboardManager.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<LightningCashOut>();
  return log;
}

using PopupContext = LightningPromotedWalletOfferPopupDisplay::PopupContext;

}  // namespace

// Choosing a wallet.

void LightningCashOut::OnWalletSelected(LightningWallet* wallet) {
  if (!wallet) return;
  Log().Log("Selected " + wallet->DisplayName + " as an option.");
  _selectedWallet = wallet;
  const Promotion promotion = IsPromotedWallet(wallet);
  std::function<void()> offer = promotion.promoted ? CreatePromoOfferDetailAction(*promotion.promoted, {}) : nullptr;
  if (!cashOutSummary) return;
  const QString amount = _userRewardConfig ? _userRewardConfig->ZorvoPointsQRVValue().value_or("0") : QString("0");
  cashOutSummary->Setup(wallet, amount, [] { OnLightningCashout.Raise(); }, std::move(offer));
  cashOutSummary->Show();
}

void LightningCashOut::OnBackToCurrencies() {
  if (cashOutSummary) cashOutSummary->Hide();
  Animator* pages = cashOutScript ? cashOutScript->CurrencySelectionAnimator.data() : nullptr;
  if (!pages) return;
  pages->ResetTrigger(CashOut::NextPage);
  pages->SetTrigger(CashOut::Return);
}

// The offer popup.

std::function<void()> LightningCashOut::CreatePromoOfferDetailAction(const PromotedWallet& promoted,
                                                                     std::function<void()> offerAction) {
  if (promoted.DetailUrls().isEmpty()) return nullptr;
  const QPointer<LightningCashOut> self = this;
  return [self, promoted, offerAction] {
    if (self) self->ShowOfferPopup(promoted, PopupContext::PreCashOut, offerAction);
  };
}

void LightningCashOut::ShowPostCashOutOffer(const PromotedWallet& promoted) {
  ShowOfferPopup(promoted, PopupContext::PostCashOut, nullptr);
}

void LightningCashOut::ShowOfferPopup(const PromotedWallet& promoted, PopupContext context,
                                      std::function<void()> offerAction) {
  if (!promotedWalletOfferPopupTemplate) return Log().LogError("no offer popup to show");
  // Over the whole view, not only the page that asked for it.
  QQuickItem* over = cashOutScript && cashOutScript->Item() ? cashOutScript->Item() : Item();
  QQuickItem* popup = Resources::Instantiate(promotedWalletOfferPopupTemplate, over);
  if (auto* display = Find::On<LightningPromotedWalletOfferPopupDisplay>(popup)) {
    display->Setup(promoted, context, std::move(offerAction));
  }
}

// The hand-over.

void LightningCashOut::HandleLNURL(const QString& link, LightningWallet* wallet) {
  if (!wallet) wallet = _selectedWallet;
  // Whoever holds the link can take the payout, and the log goes to analytics: the link stays out of it.
  Log().LogLong(Format("Handle LNURL of {0} characters for wallet {1} and {2}", link.size(),
                       wallet ? wallet->DisplayName : QString("none"),
                       wallet ? (wallet->BundleId.isEmpty() ? wallet->WalletID : wallet->BundleId) : QString("none")));
  if (!wallet) return Log().LogError("Can't handle LNURL because wallet is null!");
  _listenForWithdraw = wallet->HandleUrl(link);
}

// The pending screen.

LightningWallet* LightningCashOut::WalletWithId(const QString& walletId) const {
  LightningWallet* found = nullptr;
  if (!walletConfig) return found;
  for (LightningWallet* wallet : walletConfig->SupportedWallets()) {
    if (wallet->WalletID == walletId) found = wallet;
  }
  return found;
}

void LightningCashOut::BuildPendingUI() {
  TransformExtensions::DestroyDynamicChildren(pendingWalletContainer);
  if (pendingButton) pendingButton->Clicked.Clear();
  const auto config = UserDataManager::Instance()->LastUserCashoutConfig();
  const LastCashOut last = config ? config->LastCashOut().value_or(LastCashOut::Empty()) : LastCashOut::Empty();
  const QString walletId = last.WalletId().value_or("");
  Log().Log("Last cash out wallet id: " + walletId);
  Log().Log("Last cash out amount was for " + last.AmountQRV().value_or("") + " QRV");
  LightningWallet* wallet = WalletWithId(walletId);
  if (!wallet) return Log().LogError("No wallet found with id " + walletId);

  const QString link = last.CashOutLnUrl().value_or("");
  const QPointer<LightningCashOut> self = this;
  const QPointer<LightningWallet> pending = wallet;
  const auto handOver = [self, pending, link] {
    if (self && pending) self->HandleLNURL(link, pending);
  };
  const Promotion promotion = IsPromotedWallet(wallet);
  if (wallet->PendingTemplate && pendingWalletContainer) {
    QQuickItem* row = Resources::Instantiate(wallet->PendingTemplate, pendingWalletContainer, [](QQuickItem& made) {
      SceneObject::SetTag(&made, "Dynamic");
      made.setPosition({0, 0});
      made.setRotation(0);
    });
    if (auto* display = Find::On<LightningWalletOptionDisplay>(row)) {
      display->Setup(
          {.Context = "Pending",
           .Wallet = wallet,
           .PrimaryCallback = handOver,
           .PrimaryText = "CONFIRM",
           .SecondaryCallback = promotion.promoted ? CreatePromoOfferDetailAction(*promotion.promoted, {}) : nullptr,
           .SecondaryText = "See the offer"});
    }
  }
  if (!pendingButton) return;
  pendingButton->Clicked.Subscribe(this, [handOver, pending, promotion] {
    handOver();
    if (!pending) return;
    AnalyticsEvents::SendLnWalletLaunched(pending->ForAnalytics(), promotion.IsPromoted(), promotion.recommended, true);
  });
}

// Cancelling.

void LightningCashOut::Cancel() {
  Alert("Are you sure?", "Your points will be immediately refunded, and you can initiate a new cash out at any time.",
        true)
      .SetPositiveButton("Yes", this, [this] { TaskExtensions::FireAndForget(CancelCashOut()); })
      .SetNegativeButton("No")
      .Show();
}

Task<QString> LightningCashOut::AskToCancel() {
  // The server answers a repeated cancel as it answered the first, and refunds once. A call lost on its way, or whose
  // answer was lost after the server had refunded, is asked once more, so that the player hears what the server did
  // rather than a failure that did not happen.
  const Task<CallableResult> first =
      co_await CloudFunctions::CallHttpsFunctionAsync(kCANCEL_CASHOUT_FUNCTION).Settled();
  if (first.IsCancelled()) first.Result();
  Json answer;
  if (first.Succeeded()) {
    answer = first.Result().Data;
  } else {
    Log().LogWarning("the cancel got no answer; asking the server again");
    answer = (co_await CloudFunctions::CallHttpsFunctionAsync(kCANCEL_CASHOUT_FUNCTION)).Data;
  }
  if (!answer.is_object() || answer.value("status", Json()) != "SUCCESS") {
    throw InvalidOperationError("Backend returned failure status.");
  }
  const auto points = answer.find("refundedPoints");
  co_return points != answer.end() && points->is_string() ? QString::fromStdString(points->get<std::string>())
                                                          : QString();
}

Task<> LightningCashOut::CancelCashOut() {
  // A second "Yes" while the first is out would only ask the server the same again.
  if (_isCancelling) {
    Log().LogWarning("a cancel is under way already");
    co_return;
  }
  _isCancelling = true;
  const auto done = qScopeGuard([this] { _isCancelling = false; });
  Log().Log("Cancelling lightning cash out...");
  if (cashOutScript) cashOutScript->ToggleLoading(true);
  const QPointer<CashOut> cashOut = cashOutScript;
  const QPointer<CashOutUI> screens = cashOutUI;
  // The dashboard behind the view still shows the cash-out as the server had it before the cancel, which may have
  // refunded it or found it claimed: it asks the server again, since the balance alone need not have changed.
  const auto toDashboard = [screens] {
    if (screens) screens->ToDashboardScene();
    if (DashboardManager* dashboard = DashboardManager::Instance()) dashboard->RefreshUI(true);
  };
  QString refunded;
  try {
    refunded = co_await AskToCancel();
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    Log().LogLong("LightningCashOut: Failed to cancel cash out. Reason: " + MessageOf(std::current_exception()));
    Alert("Oops!", "Something went wrong while trying to cancel your cash out. Please try again later.", true)
        .SetPositiveButton("Okay!", Owner::App(), toDashboard)
        .Show();
    co_return;
  }
  Log().Log("Canceled lightning cash out.");
  // The refund stands on the server whether or not the new balance can be read now.
  const Task<> update = co_await UserDataManager::Instance()->UpdateUserRewardConfig(true).Settled();
  if (update.IsCancelled()) update.Result();
  if (update.Failed()) Log().Log(update.Failure(), "CancelCashOut", false, true);
  Alert("Cancellation Confirmed",
        "Your cash out request has been successfully cancelled, and your " + refunded + " points have been refunded.",
        true)
      .SetPositiveButton("Okay!", Owner::App(),
                         [cashOut, toDashboard] {
                           if (cashOut) cashOut->ToggleLoading(false);
                           toDashboard();
                         })
      .Show();
}
