/*
 * Puts an invoice link on the clipboard and tells the player by an alert how that went.
 */
#include "cashout/lightning/ManualInvoiceWallet.h"

#include "framework/logging/ULogPrefixer.h"
#include "platform/Clipboard.h"
#include "shell/alerts/Alert.h"

bool ManualInvoiceWallet::HandleUrl(const QString& lnurl) {
  const auto log = ULogPrefixer::Get(DisplayName);
  // The message is fixed text, so the link itself stays out of the log.
  log.LogLong("Manual copy of ln url: <invoice link>");
  try {
    // Only the copy is inside the try block: a failure returns from the handler, so the "Copied!"
    // alert below is reached only after SetText has returned normally.
    Clipboard::Get().SetText(lnurl);
  } catch (...) {
    log.Log(std::current_exception(), WalletID);
    // Saying nothing would leave the player waiting to paste a link that was never copied.
    Alert("Copy Failed", "The invoice could not be copied to your clipboard. Please try again.", true)
        .SetPositiveButton("Okay")
        .Show();
    return false;
  }
  Alert("Copied!",
        "The invoice has been copied to your clipboard. You can now paste it into a lightning wallet of your choice to "
        "receive your crypto!",
        true)
      .SetPositiveButton("Okay")
      .Show();
  return true;
}

void ManualInvoiceWallet::ShowHelpAlert() {
  Alert("Manual Invoice",
        "This is a manual lightning invoice. Copy and paste it into a lightning wallet of your choice to receive your "
        "crypto.",
        true)
      .SetPositiveButton("Okay")
      .Show();
}

#include "moc_ManualInvoiceWallet.cpp"
