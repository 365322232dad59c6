// The panel in which a player states the country of residence before a cash-out: it loads the server's countries,
// lets the player pick one from a list that can be filtered, and submits its code.
#pragma once

#include <QQmlComponent>

#include <map>
#include <optional>
#include <vector>

#include "accounts/country/CountryOption.h"
#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "framework/logging/ULogPrefixer.h"

/// The panel's object is shown to start it; each start loads the list again. It never hides itself: whoever showed
/// it listens to the two events.
class CountrySelector : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* selectedCountry MEMBER selectedCountry)
  Q_PROPERTY(QQuickItem* errorText MEMBER errorText)
  Q_PROPERTY(QQuickItem* countryListWindow MEMBER countryListWindow)
  Q_PROPERTY(QQuickItem* countryOptionsContainer MEMBER countryOptionsContainer)
  Q_PROPERTY(QQuickItem* filterInputField MEMBER filterInputField)
  Q_PROPERTY(QQmlComponent* countryOptionPrefab MEMBER countryOptionPrefab)
  Q_PROPERTY(QQuickItem* loading MEMBER loading)

 public:
  struct Country {
    QString name;
    QString code;
  };

  struct CountryResponse {
    /// From code to name.
    std::map<QString, QString> CountryList;
    /// In the server's order.
    std::vector<Country> Countries;
    std::optional<QString> LastCountryCode;
  };

  static constexpr auto kGET_COUNTRIES_FUNC = "zorvosdk-getCountries";
  static constexpr auto kSUBMIT_COUNTRY_FUNC = "zorvosdk-submitCountry";
  static constexpr auto kSELECT_PROMPT = "Select your Country";

  /// The server took the submitted code.
  static inline Event<> OnCountrySubmitted;
  /// The player left without submitting.
  static inline Event<> OnCancelled;

  QPointer<QQuickItem> selectedCountry;
  QPointer<QQuickItem> errorText;
  QPointer<QQuickItem> countryListWindow;
  QPointer<QQuickItem> countryOptionsContainer;
  QPointer<QQuickItem> filterInputField;
  QPointer<QQmlComponent> countryOptionPrefab;
  QPointer<QQuickItem> loading;

  /// Throws for an answer without "countryDictionary" or with values of the wrong kinds.
  static CountryResponse ParseResultFrom(const Json& data);

  Q_INVOKABLE void OnOpenCountryListButtonPressed();
  Q_INVOKABLE void OnSubmitCountryButtonPressed();
  Q_INVOKABLE void OnBackButtonPressed();
  Q_INVOKABLE void OnFilterValueChanged(const QString& input);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> CreateUI();
  void OnCountrySelected(const Country& country);
  bool IsValidSubmit();
  Task<> SubmitCountry(Country country);
  void ShowSelection(const QString& name);
  void SetError(const QString& text);
  void SetLoading(bool isLoading);

  const ULogPrefixer _log = ULogPrefixer::Get<CountrySelector>();
  Country _selectedCountry;
  std::vector<Country> _sortedCountriesList;
  QList<QPointer<CountryOption>> _countryOptionsList;
  /// Counts the panel's starts, so that a list that arrives after the panel closed builds nothing.
  int _visit = 0;
};
