#include "local/LocalPlatform.h"

LocalPlatform::LocalPlatform(const QString& profile) : _journal(profile + "/journal.jsonl"), _assetCatalogue(profile) {}
