// The fields of a request as the app's Android side reads them to check the request signature on its own: keys in
// the order that the signature takes them, and the uid that it signs with.
#pragma once

#include <QString>

#include "engine/core/Json.h"

namespace AndroidTesting {

/// The Android side calls the first four; each throws for an index or a key that is not there.
class SignatureTestingHelper {
 public:
  /// The interface that the Android side knows this object by.
  static constexpr auto kAndroidInterface = "com.zorvo.library.testing.Tests$ISignatureTestingHelper";

  int KeyCount() const;
  QString GetKeyByIndex(int index) const;
  QString GetValueByKey(const QString& key) const;
  QString GetUid() const { return _uid; }

  /// Throws for a key that is there already.
  void Add(const QString& key, const QString& value);
  void Clear();

  const QString& Uid() const { return _uid; }
  void SetUid(QString uid) { _uid = std::move(uid); }
  const Json& Data() const { return _data; }

 private:
  Json _data = Json::object();
  QString _uid;
};

}  // namespace AndroidTesting
