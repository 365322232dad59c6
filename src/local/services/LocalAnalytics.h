// Stands in for the analytics service: events go to the journal.
#pragma once

#include "local/Journal.h"
#include "platform/Analytics.h"

class LocalAnalytics final : public Analytics {
 public:
  /// The instance id is made once for the profile, and kept in it.
  LocalAnalytics(Journal& journal, const QString& profile);

  void LogEvent(const QString& name, const Parameters& parameters) override;
  void SetAnalyticsCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
  void SetUserId(const QString& userId) override;
  Task<QString> GetAnalyticsInstanceIdAsync() override;

 private:
  Journal& _journal;
  bool _isCollecting = true;
  QString _instanceId;
};
