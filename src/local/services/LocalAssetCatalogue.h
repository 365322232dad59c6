// Stands in for the asset catalogue. The app's assets are all built in, so each label is a token file in the profile.
#pragma once

#include <QDir>

#include "platform/AssetCatalogue.h"

class LocalAssetCatalogue final : public AssetCatalogue {
 public:
  enum class Step { Initialize, GetDownloadSize, Download };

  explicit LocalAssetCatalogue(const QString& profile) : _folder(profile + "/device/assets") {}

  Task<> Initialize() override;
  Task<qint64> GetDownloadSize(QString label) override;
  Task<> DownloadDependencies(QString label) override;

  void FailAt(std::optional<Step> step) { _failingStep = step; }

 private:
  Task<> Answer(Step step);

  QDir _folder;
  std::optional<Step> _failingStep;
};
