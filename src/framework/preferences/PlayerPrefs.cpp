/*
 * Writes a value to the store, or deletes its key when it equals the default, so that an untouched
 * preference follows a default changed in a later build.
 */
#include "framework/preferences/PlayerPrefs.h"

#include "engine/core/Numbers.h"

void BoolPlayerPref::Serialize(const bool& value) const {
  value == DefaultValue() ? Preferences::DeleteKey(Key()) : Preferences::SetInt(Key(), value ? 1 : 0);
}

void IntUserPref::Serialize(const int& value) const {
  value == DefaultValue() ? Preferences::DeleteKey(Key()) : Preferences::SetInt(Key(), value);
}

void FloatPlayerPref::Serialize(const float& value) const {
  // After a restart, a nearly default value reads back as exactly the default.
  Approximately(value, DefaultValue()) ? Preferences::DeleteKey(Key()) : Preferences::SetFloat(Key(), value);
}

void StringPlayerPref::Serialize(const QString& value) const {
  value == DefaultValue() ? Preferences::DeleteKey(Key()) : Preferences::SetString(Key(), value);
}

#include "moc_PlayerPrefs.cpp"
