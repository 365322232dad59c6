/*
 * Fills and closes the wallet window. Enabling it subscribes to reward configuration updates and
 * starts `OpenWhenAllowed`, which waits for the remote configuration and then either shows the
 * wallet or deactivates the window's item. `ShowWallet` sets placeholders and draws the cached
 * balance through `OnUserRewardConfigUpdated`, the same method that handles later updates. Both
 * clipboard buttons go through `Copy`, which turns a failed wallet read into a log line.
 */
#include "engagement/b3/B3WalletOverview.h"

#include "backend/remote_config/RemoteConfig.h"
#include "data/config/AppSettings.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engagement/b3/B3Handler.h"
#include "engagement/b3/B3Wallet.h"
#include "framework/logging/ULog.h"
#include "messaging/notification_center/SafeUrlOpening.h"
#include "platform/Clipboard.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundEffects.h"

namespace {

constexpr int kBalanceDecimals = 8;

void SetText(QQuickItem* item, const QString& text) {
  // An item that the scene left unset is skipped, so the window works with only some of its texts.
  if (item) item->setProperty("text", text);
}

void PlayButtonSound() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
}

}  // namespace

const ULogPrefixer& B3WalletOverview::Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<B3WalletOverview>();
  return log;
}

QString B3WalletOverview::FormatBalance(double balance) {
  // The 'f' format avoids exponents: 0.00000001 reads "0.00000001 DRV", where the default format
  // would give "1e-08 DRV".
  return QString::number(balance, 'f', kBalanceDecimals) + " DRV";
}

void B3WalletOverview::OnEnable() {
  ListenWhileEnabled(UserDataManager::UserRewardConfigUpdated, &B3WalletOverview::OnUserRewardConfigUpdated);
  // A routine, so that a window closed while it waits does not close or open again afterwards.
  StartRoutine(OpenWhenAllowed());
}

Routine B3WalletOverview::OpenWhenAllowed() {
  std::exception_ptr failure;
  try {
    const RemoteConfig* settings = co_await RemoteConfig::WaitForReadyAsync();
    // Absent settings count as not enabled. `ShowWallet` runs inside the try block, so an error it
    // throws also ends in the alert and a closed window.
    if (settings && settings->B3WalletEnabled()) co_return ShowWallet();
    Close();
    ULog::LogError("User not authorized to view B3 page. Reason: B3Wallet not enabled");
  } catch (const CancelledError&) {
    // The app is quitting.
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  // Without a failure this point is reached only after the refusal above, which has already closed
  // the window, so no alert follows.
  if (!failure) co_return;
  ULog::Log(failure, "B3WalletOverviewEnable");
  Alert::SomethingWentWrong().Show();
  Close();
}

void B3WalletOverview::ShowWallet() {
  SetText(walletBalance, "Loading...");
  SetText(walletAddress, "N/A");
  // Only a mask: the key is never written into the window, and `Copy` would send it straight to
  // the clipboard.
  SetText(walletPrivateKey, "******");
  SceneObject::SetActive(walletAddressCopied, false);
  SceneObject::SetActive(privateKeyCopied, false);
  auto* users = UserDataManager::Instance();
  const auto cached = users ? users->GetUserRewardConfigCachedValue() : nullptr;
  // Called even with nothing cached: a null configuration replaces "Loading..." with "N/A" until
  // an update brings a balance.
  OnUserRewardConfigUpdated(cached);
  if (!cached && users) users->UpdateUserRewardConfigFireAndForget(false);
}

void B3WalletOverview::Close() {
  SceneObject::SetActive(Item(), false);
}

void B3WalletOverview::OnUserRewardConfigUpdated(std::shared_ptr<UserRewardConfig> config) {
  if (!config) {
    SetText(walletBalance, "N/A");
    SceneObject::SetActive(walletBalance, true);
    SceneObject::SetActive(walletBalanceUnavailableContainer, false);
    return;
  }
  const double balance = config->B3Balance();
  SetText(walletBalance, FormatBalance(balance));
  // Exactly one of the two items shows: 0.5 gives the text "0.50000000 DRV", while 0 or less gives
  // the unavailable container. A missing configuration is a different case, handled above with a
  // visible "N/A".
  SceneObject::SetActive(walletBalance, balance > 0);
  SceneObject::SetActive(walletBalanceUnavailableContainer, balance <= 0);
}

void B3WalletOverview::Copy(const std::function<QString()>& read, QQuickItem* copiedMarker, const QString& what) {
  try {
    // The read comes first: if it throws, the clipboard keeps its content and the marker stays as
    // it was.
    Clipboard::Get().SetText(read());
    SceneObject::SetActive(copiedMarker, true);
  } catch (...) {
    Log().Log(std::current_exception(), "B3WalletOverview:Copy " + what, false, false);
  }
}

void B3WalletOverview::OnClipWalletAddressButtonPressed() {
  Copy(B3Wallet::GetWalletAddress, walletAddressCopied, "address");
}

void B3WalletOverview::OnClipPrivateKeyButtonPressed() {
  Copy(B3Wallet::GetPrivateKey, privateKeyCopied, "key");
}

void B3WalletOverview::OnWalletUrlButtonPressed() {
  Log().Log("User opened the B3 wallet page");
  ULog::LogEvent("b3_website_opened");
  // The address is the app's own setting, and still goes by the one rule for what the app opens outside.
  SafeUrlOpening::Open(AppSettings::WebPageUrl(kWALLET_URL).toString(), Log());
  PlayButtonSound();
}

void B3WalletOverview::OnCloseButtonPressed() {
  Close();
  PlayButtonSound();
}

void B3WalletOverview::OnUnavailableBalancePressed() {
  Alert("Help", "Your wallet balance is not available at the moment, but your funds are secure.", true)
      .SetPositiveButton("Okay")
      .Show();
  PlayButtonSound();
}

void B3WalletOverview::OnResetDeprecationWarningButtonPressed() {
  B3Handler::ResetDeprecationWarning();
}

#include "moc_B3WalletOverview.cpp"
