/*
 * Explains a website cash-out in an alert whose "Visit" button opens the cash-out page.
 */
#include "cashout/lightning/WebWallet.h"

#include "data/config/Constants.h"
#include "framework/logging/ULog.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/UrlOpener.h"
#include "shell/alerts/Alert.h"

void WebWallet::ShowWebHelpAlert() {
  Alert(kTITLE, kMESSAGE, true)
      .SetPositiveButton("Okay")
      .SetNegativeButton("Visit", Owner::App(),
                         [] {
                           const QUrl page(Constants::URLs::ZORVO_CASHOUT_WEB);
                           // The address is tested before it goes to the opener; one that is
                           // refused is logged, and nothing opens.
                           if (!OpenableUrl::IsOpenable(page)) return ULog::LogError("the website cannot be opened");
                           UrlOpener::Get().OpenUrl(page);
                         })
      .Show();
}

#include "moc_WebWallet.cpp"
