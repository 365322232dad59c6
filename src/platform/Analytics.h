// The hosted analytics service.
#pragma once

#include <QString>

#include <variant>
#include <vector>

#include "platform/Service.h"

class Analytics : public Service<Analytics> {
 public:
  struct Parameter {
    QString name;
    std::variant<QString, qint64, double> value;
  };
  using Parameters = std::vector<Parameter>;

  virtual void LogEvent(const QString& name, const Parameters& parameters) = 0;
};
