// The platform's in-app browser: a page opened in a browser view over the app, with its own top bar.
#pragma once

#include <QUrl>

#include "platform/Service.h"

class InAppBrowser : public Service<InAppBrowser> {
 public:
  /// What the browser shows around the page. Everything left out keeps the browser's own default.
  struct Options {
    /// In the top bar in place of the page's own title; empty for the page's own.
    QString pageTitle;
    /// The back and forward buttons.
    bool hidesHistoryButtons = false;
  };

  /// Opens over the app, which keeps running beneath it. Only web addresses are opened.
  virtual void OpenURL(const QUrl& url, const Options& options) = 0;
  /// A page shows over the app.
  virtual bool IsOpen() const = 0;
  /// Forgets the pages, cookies and files that the browser has kept.
  virtual void ClearCache() = 0;
};
