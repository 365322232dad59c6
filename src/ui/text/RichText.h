// The small markup that the app's own texts use (bold, a colour, line breaks), shown through Qt's styled text with
// every value that fills them escaped.
#pragma once

#include "engine/core/Text.h"

namespace RichText {

/// For markup that the app wrote itself: "<color=#RRGGBB>" or a colour's name ("<color=yellow>") becomes a font
/// colour, "\n" a line break, and "<b>" stays.
QString ToStyledText(QString markup);

/// A player's or a server's text as it is: an address such as "<img src=x>@a.io" shows its brackets and loads nothing.
inline QString Escaped(const QString& plain) {
  return plain.toHtmlEscaped();
}

/// Fills the placeholders with the values escaped, then converts the markup.
template <class... Args>
QString Format(fmt::format_string<detail::PrintableType<Args>...> pattern, const Args&... args) {
  return ToStyledText(::Format(pattern, Escaped(QString(args))...));
}

}  // namespace RichText
