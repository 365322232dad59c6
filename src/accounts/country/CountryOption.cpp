/*
 * Fills a row's labels, keeps its press callback, and matches filter text against what the labels
 * show at that moment, not against a stored copy.
 */
#include "accounts/country/CountryOption.h"

namespace {

QString TextOf(const QQuickItem* label) {
  return label ? label->property("text").toString() : QString();
}

}  // namespace

void CountryOption::Setup(const QString& name, const QString& code, std::function<void()> onClick) {
  if (countryName) countryName->setProperty("text", name);
  if (countryCode) countryCode->setProperty("text", code);
  _onClick = std::move(onClick);
}

bool CountryOption::MatchesInput(const QString& input) const {
  const QString wanted = input.toLower();
  // An empty input matches, as Qt finds an empty text in any string; "ger" finds "Germany".
  return TextOf(countryName).toLower().contains(wanted) || TextOf(countryCode).toLower().contains(wanted);
}

void CountryOption::OnButtonPressed() {
  if (_onClick) _onClick();
}

#include "moc_CountryOption.cpp"
