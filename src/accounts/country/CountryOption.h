// One row of the country list: a country's name and code, and what a press on it does.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class CountryOption : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* countryName MEMBER countryName)
  Q_PROPERTY(QQuickItem* countryCode MEMBER countryCode)

 public:
  /// Labels of the row's template.
  QPointer<QQuickItem> countryName;
  QPointer<QQuickItem> countryCode;

  void Setup(const QString& name, const QString& code, std::function<void()> onClick);
  /// The input, ignoring case, is part of the name or the code that the row shows.
  bool MatchesInput(const QString& input) const;
  Q_INVOKABLE void OnButtonPressed();

 private:
  std::function<void()> _onClick;
};
