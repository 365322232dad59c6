/*
 * Simulates downloads with one small file per label: its existence is what marks the label as
 * downloaded. Each operation first waits a frame in Answer, which throws if that step is set to
 * fail.
 */
#include "local/services/LocalAssetCatalogue.h"

#include <QSaveFile>

#include "engine/tasks/Wait.h"

namespace {

constexpr QByteArrayView kBundle = "A simulated bundle of assets.\n";

}  // namespace

Task<> LocalAssetCatalogue::Initialize() {
  return Answer(Step::Initialize);
}

Task<qint64> LocalAssetCatalogue::GetDownloadSize(QString label) {
  co_await Answer(Step::GetDownloadSize);
  // A label costs 30 bytes, the length of the text, until its file exists, and 0 afterwards.
  co_return _folder.exists(label) ? 0 : kBundle.size();
}

Task<> LocalAssetCatalogue::DownloadDependencies(QString label) {
  co_await Answer(Step::Download);
  // The file gets its final name only at commit, so a failed write does not make the label look
  // downloaded.
  QSaveFile file(_folder.filePath(label));
  if (!_folder.mkpath(".") || !file.open(QIODevice::WriteOnly)) throw Error("Cannot write " + file.fileName());
  file.write(kBundle.toByteArray());
  if (!file.commit()) throw Error(file.errorString());
}

Task<> LocalAssetCatalogue::Answer(Step step) {
  co_await Wait::NextFrame();
  if (_failingStep == step) throw Error("The simulated catalogue is out of order");
}
