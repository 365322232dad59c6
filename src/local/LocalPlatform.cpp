#include "local/LocalPlatform.h"

LocalPlatform::LocalPlatform(const QString& profile, int scenario, const QString& resultsFile)
    : _journal(profile + "/journal.jsonl"),
      _analytics(_journal, profile),
      _pushMessaging(_journal, profile),
      _assetCatalogue(profile),
      _testLab(_journal, scenario, resultsFile),
      _device(profile, _journal) {}
