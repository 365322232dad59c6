// The hosted crash-reporting service.
#pragma once

#include <QString>

#include <exception>

#include "platform/Service.h"

class CrashReporter : public Service<CrashReporter> {
 public:
  /// Records an error that the app survived.
  virtual void RecordException(const std::exception_ptr& error) = 0;
  virtual void SetCustomKey(const QString& key, const QString& value) = 0;
  /// While off, nothing is reported.
  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void SetUserId(const QString& userId) = 0;
  virtual void SetReportUncaughtExceptionsAsFatal(bool isFatal) = 0;
};
