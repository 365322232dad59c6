/*
 * Keeps the request fields in a JSON object and serves them by position or by key. A reader walks
 * from 0 to `KeyCount() - 1`, takes the key at each position and then asks for its value.
 */
#include "devtools/hooks/SignatureTestingHelper.h"

#include "backend/functions/RequestSignature.h"
#include "engine/core/Errors.h"

namespace AndroidTesting {

int SignatureTestingHelper::KeyCount() const {
  return static_cast<int>(_data.size());
}

QString SignatureTestingHelper::GetKeyByIndex(int index) const {
  if (index < 0 || index >= KeyCount()) throw ArgumentOutOfRangeError("index");
  // The ordered list is built again on each call, so a position may shift after `Add` or `Clear`;
  // finish a walk before changing the fields.
  return QString::fromStdString(RequestSignature::OrdinalKeys(_data).at(static_cast<std::size_t>(index)));
}

QString SignatureTestingHelper::GetValueByKey(const QString& key) const {
  // `find` leaves the object as it is for a missing key, and the check below turns that case into
  // an error.
  const auto entry = _data.find(key.toStdString());
  if (entry == _data.end()) throw KeyNotFoundError("there is no entry " + key);
  return entry->get<QString>();
}

void SignatureTestingHelper::Add(const QString& key, const QString& value) {
  if (_data.contains(key.toStdString())) throw ArgumentError("an entry with the key " + key + " exists already");
  _data[key.toStdString()] = value;
}

void SignatureTestingHelper::Clear() {
  _data = Json::object();
}

}  // namespace AndroidTesting
