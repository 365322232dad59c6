// Stands in for the crash-reporting service: reports and keys go to the journal.
#pragma once

#include "local/Journal.h"
#include "platform/CrashReporter.h"

class LocalCrashReporter final : public CrashReporter {
 public:
  explicit LocalCrashReporter(Journal& journal) : _journal(journal) {}

  void RecordException(const std::exception_ptr& error) override {
    _journal.Record("crash_report", {{"type", KindOf(error)}, {"message", MessageOf(error)}});
  }

  void SetCustomKey(const QString& key, const QString& value) override {
    _journal.Record("crash_key", {{"key", key}, {"value", value}});
  }

 private:
  Journal& _journal;
};
