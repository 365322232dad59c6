// The string preferences of one simulated app: a flat JSON object in a file of its own, replaced whole on each change.
#pragma once

#include <QString>

#include <optional>

#include "engine/core/Json.h"

/// Main thread only. A file that cannot be read counts as empty, and is reported.
class AppStore {
 public:
  explicit AppStore(QString path);

  bool Has(const QString& key) const;
  std::optional<QString> Value(const QString& key) const;
  /// Both throw when the file cannot be written; the value in memory is then unchanged.
  void Write(const QString& key, const QString& value);
  void Delete(const QString& key);

  /// The app's data is gone, as after it was uninstalled.
  void Erase();

 private:
  QString _path;
  Json _values = Json::object();
};
