// The catalogue of assets that are downloaded rather than built in, grouped by label.
#pragma once

#include "engine/tasks/Task.h"
#include "platform/Service.h"

class AssetCatalogue : public Service<AssetCatalogue> {
 public:
  virtual Task<> Initialize() = 0;
  /// The bytes of the label that are not on the device yet.
  virtual Task<qint64> GetDownloadSize(QString label) = 0;
  virtual Task<> DownloadDependencies(QString label) = 0;
};
