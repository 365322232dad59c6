// The operating system's opener of web addresses: the browser, or the app that claims the address.
#pragma once

#include <QUrl>

#include "platform/Service.h"

class UrlOpener : public Service<UrlOpener> {
 public:
  virtual void OpenUrl(const QUrl& url) = 0;
};
