// The wallet of a cash-out made on the maker's website: its invoice is copied as the manual one is.
#pragma once

#include "cashout/lightning/ManualInvoiceWallet.h"

class WebWallet : public ManualInvoiceWallet {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kTITLE = "Info";
  static constexpr auto kMESSAGE =
      "You have cashed out using the website. You can visit our website to see its status or use the confirm button "
      "to copy the invoice to your clipboard.";

  using ManualInvoiceWallet::ManualInvoiceWallet;

  /// "Visit" opens the website's cash-out page outside the app.
  Q_INVOKABLE void ShowWebHelpAlert();
};
