// The server's texts for mails and pages, filled in one pass: an inserted value that holds what looks like a
// placeholder, as the address "a%1b{0}c@example.com" may, stands in the text as it is and is never read again.
#pragma once

#include <fmt/format.h>

#include <QString>

#include <string>
#include <type_traits>
#include <utility>

namespace ServerText {
namespace detail {

template <class T>
auto Printable(const T& value) {
  if constexpr (std::is_same_v<T, QString>) {
    return value.toStdString();
  } else {
    return value;
  }
}

template <class T>
using PrintableType = decltype(Printable(std::declval<const T&>()));

}  // namespace detail

/// Fills the "{0}" placeholders of the pattern, which is checked at compile time.
template <class... Args>
QString Fill(fmt::format_string<detail::PrintableType<Args>...> pattern, const Args&... args) {
  return QString::fromStdString(fmt::format(pattern, detail::Printable(args)...));
}

}  // namespace ServerText
