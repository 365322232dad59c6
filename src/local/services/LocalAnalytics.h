// Stands in for the analytics service: events go to the journal.
#pragma once

#include "local/Journal.h"
#include "platform/Analytics.h"

class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(Journal& journal) : _journal(journal) {}

  void LogEvent(const QString& name, const Parameters& parameters) override;

 private:
  Journal& _journal;
};
