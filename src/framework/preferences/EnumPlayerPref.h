// A preference that stores a member of an enumeration by its name, also when that is the default.
#pragma once

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "framework/preferences/UserPrefBase.h"

/// Each such preference is a subclass for its enumeration, whose constructor sets the default.
template <NamedEnum TEnum>
class EnumPlayerPref : public UserPref<TEnum> {
 public:
  /// Two different assets are equal only when they are of one class and have the same member stored.
  bool operator==(const EnumPlayerPref& other) const {
    if (this == &other) return true;
    if (typeid(*this) != typeid(other)) return false;
    const auto own = Stored();
    return own == other.Stored() && own.has_value();
  }

  friend size_t qHash(const EnumPlayerPref& pref) { return static_cast<size_t>(pref.Stored().value_or(TEnum{})); }

 protected:
  void Serialize(const TEnum& value) const override { Preferences::SetString(this->Key(), EnumName(value)); }
  TEnum Deserialize() const override { return Stored().value_or(this->DefaultValue()); }

 private:
  std::optional<TEnum> Stored() const {
    if (!this->HasValue()) return std::nullopt;
    const QString text = Preferences::GetString(this->Key(), EnumName(this->DefaultValue()));
    const auto value = Parse(text);
    if (!value) {
      Console::Error(Format("could not parse enum of type '{0}' from '{1}'; using default value {2}",
                            ShortTypeName<TEnum>(), text, this->DefaultValue()));
    }
    return value;
  }

  /// A number, or names in any letter case, separated by commas.
  static std::optional<TEnum> Parse(const QString& text) {
    bool isNumber = false;
    if (const int number = text.toInt(&isNumber); isNumber) return static_cast<TEnum>(number);
    int flags = 0;
    for (const QString& name : text.split(',')) {
      const auto member = ParseEnum<TEnum>(name.trimmed(), Qt::CaseInsensitive);
      if (!member) return std::nullopt;
      flags |= static_cast<int>(*member);
    }
    return static_cast<TEnum>(flags);
  }
};
