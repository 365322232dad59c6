#include "ui/text/RichText.h"

#include <QRegularExpression>

namespace RichText {

QString ToStyledText(QString markup) {
  static const QRegularExpression colourTag(R"(<color=(#[0-9A-Fa-f]{6})>)");
  markup.replace(colourTag, R"(<font color="\1">)");
  markup.replace("</color>", "</font>");
  markup.replace('\n', "<br>");
  return markup;
}

}  // namespace RichText
