#include "local/LocalPlatform.h"

#include <QUuid>

LocalPlatform::LocalPlatform(const QString& profile)
    : _journal(profile + "/journal.jsonl"),
      _analytics(_journal, QUuid::createUuid().toString(QUuid::WithoutBraces)),
      _assetCatalogue(profile),
      _device(profile, _journal) {}
