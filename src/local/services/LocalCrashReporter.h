// Stands in for the crash-reporting service: reports and keys go to the journal.
#pragma once

#include "local/Journal.h"
#include "platform/CrashReporter.h"

// Turns crash reports, keys and user ids into journal entries. While collection is off they are
// dropped, and switching it on again does not bring them back.
class LocalCrashReporter final : public CrashReporter {
 public:
  explicit LocalCrashReporter(Journal& journal) : _journal(journal) {}

  void RecordException(const std::exception_ptr& error) override {
    // The exception is reduced to its kind and message here, so the journal entry does not hold on
    // to the exception object.
    if (_isCollecting) _journal.Record("crash_report", {{"type", KindOf(error)}, {"message", MessageOf(error)}});
  }

  void SetCustomKey(const QString& key, const QString& value) override {
    if (_isCollecting) _journal.Record("crash_key", {{"key", key}, {"value", value}});
  }

  void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
  void SetUserId(const QString& userId) override {
    if (_isCollecting) _journal.Record("crash_user", {{"userId", userId}});
  }
  void SetReportUncaughtExceptionsAsFatal(bool isFatal) override {
    // Recorded whether or not collection is on, unlike the other entries.
    _journal.Record("crash_fatal", {{"fatal", isFatal}});
  }

 private:
  Journal& _journal;
  bool _isCollecting = true;
};
