// Builds text the same way on every machine: no locale, "True" and "False", enumerations by name.
#pragma once

#include <fmt/format.h>

#include <QMetaEnum>
#include <QString>

#include <optional>
#include <string>

/// An enumeration declared with Q_ENUM or Q_ENUM_NS.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { qt_getEnumName(value); };

/// The member's name, or its number when it has none.
template <NamedEnum E>
QString EnumName(E value) {
  const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
  return name ? QString(name) : QString::number(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
  const auto members = QMetaEnum::fromType<E>();
  for (int i = 0; i < members.keyCount(); ++i) {
    if (name.compare(QLatin1String(members.key(i)), sensitivity) == 0) return static_cast<E>(members.value(i));
  }
  return std::nullopt;
}

namespace detail {

template <class T>
auto Printable(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, QString>) {
    return value.toStdString();
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value).toStdString();
  } else {
    return value;
  }
}

template <class T>
using PrintableType = decltype(Printable(std::declval<const T&>()));

}  // namespace detail

/// Fills "{0}" placeholders; the pattern is checked at compile time.
template <class... Args>
QString Format(fmt::format_string<detail::PrintableType<Args>...> pattern, const Args&... args) {
  return QString::fromStdString(fmt::format(pattern, detail::Printable(args)...));
}
