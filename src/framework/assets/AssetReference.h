// A reference to one template of the resource store, by its runtime key (the template's resource path).
#pragma once

#include <QObject>
#include <QString>

/// A value. An editor-set reference is a key in QML; the code that uses it wraps it in the reference it needs.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(QString runtimeKey) : _runtimeKey(std::move(runtimeKey)) {}
  virtual ~AssetReference() = default;
  AssetReference(const AssetReference&) = default;
  AssetReference& operator=(const AssetReference&) = default;

  const QString& RuntimeKey() const { return _runtimeKey; }
  /// False for an empty reference, one that the editor left unset.
  bool RuntimeKeyIsValid() const { return !_runtimeKey.isEmpty(); }

  /// Whether `object` may be what this reference names.
  virtual bool ValidateAsset(const QObject* object) const { return object != nullptr; }
  virtual bool ValidateAsset(const QString& path) const { return !path.isEmpty(); }

  bool operator==(const AssetReference& other) const { return _runtimeKey == other._runtimeKey; }

 private:
  QString _runtimeKey;
};
