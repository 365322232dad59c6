#include "ui/text/RichText.h"

#include <QRegularExpression>

#include <map>

namespace RichText {
namespace {

/// The colour names that the app's texts use stand for the palette's shades that read well on its cards: a pure
/// yellow on paper could not be read at all.
QString ShadeOf(const QString& colour) {
  static const std::map<QString, QString> kPalette = {
      {"black", "#21343B"},
      {"yellow", "#D4890F"},
      {"cyan", "#00B5D0"},
  };
  const auto shade = kPalette.find(colour);
  return shade == kPalette.end() ? colour : shade->second;
}

}  // namespace

QString ToStyledText(QString markup) {
  static const QRegularExpression colourTag(R"(<color=(#[0-9A-Fa-f]{6}|[a-z]+)>)");
  QString styled;
  qsizetype copied = 0;
  for (auto tags = colourTag.globalMatch(markup); tags.hasNext();) {
    const QRegularExpressionMatch tag = tags.next();
    styled += QStringView(markup).sliced(copied, tag.capturedStart() - copied);
    styled += R"(<font color=")" + ShadeOf(tag.captured(1)) + R"(">)";
    copied = tag.capturedEnd();
  }
  styled += QStringView(markup).sliced(copied);
  styled.replace("</color>", "</font>");
  styled.replace('\n', "<br>");
  return styled;
}

}  // namespace RichText
