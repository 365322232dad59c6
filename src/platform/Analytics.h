// The hosted analytics service.
#pragma once

#include <QString>

#include <variant>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/Service.h"

class Analytics : public Service<Analytics> {
 public:
  struct Parameter {
    QString name;
    std::variant<QString, qint64, double> value;
  };
  using Parameters = std::vector<Parameter>;

  virtual void LogEvent(const QString& name, const Parameters& parameters) = 0;
  /// While off, events are dropped.
  virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
  virtual void SetUserId(const QString& userId) = 0;
  /// This installation's id at the service. Answers in a later frame.
  virtual Task<QString> GetAnalyticsInstanceIdAsync() = 0;
};
