// Preferences of the plain kinds. Going back to the default deletes the key.
#pragma once

#include "framework/preferences/UserPrefBase.h"

// Stored as the integer 1 or 0.
class BoolPlayerPref : public UserPref<bool> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool defaultValue READ DefaultValue WRITE SetDefaultValue)

 public:
  // If this is the first use, `Value` reads the store and announces the old value before the new
  // one is set.
  Q_INVOKABLE void Toggle() { SetValue(!Value()); }
  // Sets the given value and flips nothing.
  Q_INVOKABLE void Toggle(bool tf) { SetValue(tf); }

 protected:
  void Serialize(const bool& value) const override;
  // Only 1 counts as true; a stored 2 reads as false. With no key, a default of true goes in as 1
  // and comes out true.
  bool Deserialize() const override { return Preferences::GetInt(Key(), DefaultValue() ? 1 : 0) == 1; }
};

class IntUserPref : public UserPref<int> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int defaultValue READ DefaultValue WRITE SetDefaultValue)

 protected:
  void Serialize(const int& value) const override;
  // The default matters at the first read only; setting another afterwards leaves the value
  // already held.
  int Deserialize() const override { return Preferences::GetInt(Key(), DefaultValue()); }
};

/// A value within rounding of the default is kept in memory but not stored.
class FloatPlayerPref : public UserPref<float> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(float defaultValue READ DefaultValue WRITE SetDefaultValue)

 protected:
  void Serialize(const float& value) const override;
  float Deserialize() const override { return Preferences::GetFloat(Key(), DefaultValue()); }
};

// An empty text is stored under its key unless the default is empty too.
class StringPlayerPref : public UserPref<QString> {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString defaultValue READ DefaultValue WRITE SetDefaultValue)

 protected:
  void Serialize(const QString& value) const override;
  QString Deserialize() const override { return Preferences::GetString(Key(), DefaultValue()); }
};
