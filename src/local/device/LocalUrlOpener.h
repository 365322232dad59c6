// Stands in for the system's opener of web addresses: the address goes to the journal, since nothing here is online.
#pragma once

#include "local/Journal.h"
#include "platform/UrlOpener.h"

class LocalUrlOpener final : public UrlOpener {
 public:
  explicit LocalUrlOpener(Journal& journal) : _journal(journal) {}

  void OpenUrl(const QUrl& url) override { _journal.Record("url_opened", {{"url", url.toString()}}); }

 private:
  Journal& _journal;
};
