/*
 * Loads the countries when the panel is enabled, builds a row for each in name order, and sends
 * the player's choice to the server. A press on a row lands in OnCountrySelected, and the submit
 * button sends whatever _selectedCountry holds by then. Both coroutines compare the _visit they
 * started with against the current one after their wait, because the panel may have closed or
 * started again meanwhile. OnDisable and the back button raise that count, which makes work still
 * under way stale.
 */
#include "accounts/country/CountrySelector.h"

#include <QCollator>

#include "backend/functions/CloudFunctions.h"
#include "data/models/StableSort.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/logging/ULog.h"
#include "shell/alerts/Alert.h"

namespace {

// A name that is no text is shown as its JSON instead of being refused: the number 12 becomes
// "12".
QString TextOf(const Json& value) {
  return value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
}

}  // namespace

CountrySelector::CountryResponse CountrySelector::ParseResultFrom(const Json& data) {
  if (!data.is_object()) throw InvalidCastError("the answer is no map");
  const auto dictionary = data.find("countryDictionary");
  if (dictionary == data.end()) throw KeyNotFoundError("'countryDictionary' was missing from the data.");
  if (!dictionary->is_object()) throw InvalidCastError("'countryDictionary' is no map");
  CountryResponse response;
  for (const auto& [code, name] : dictionary->items()) {
    const QString key = QString::fromStdString(code);
    response.CountryList[key] = TextOf(name);
    response.Countries.push_back({TextOf(name), key});
  }
  // A missing or null code leaves the field unset; a value of any other kind than text is refused.
  if (const auto last = data.find("lastCountryCode"); last != data.end() && !last->is_null()) {
    if (!last->is_string()) throw InvalidCastError("'lastCountryCode' is no text");
    response.LastCountryCode = last->get<QString>();
  }
  return response;
}

void CountrySelector::OnEnable() {
  _selectedCountry = {};
  ShowSelection(kSELECT_PROMPT);
  SetError({});
  // Not awaited: the method returns while the list loads, and the coroutine catches its own
  // errors.
  CreateUI();
}

void CountrySelector::OnDisable() {
  ++_visit;
  if (countryOptionsContainer) {
    for (QQuickItem* row : countryOptionsContainer->childItems()) SceneObject::Destroy(row);
  }
  _countryOptionsList.clear();
  _sortedCountriesList.clear();
  SceneObject::SetActive(countryListWindow, false);
  SceneObject::SetActive(Item(), false);
}

Task<> CountrySelector::CreateUI() {
  // Raising the count here as well makes an earlier load stale, so two loads never both build
  // rows.
  const int visit = ++_visit;
  SetLoading(true);
  try {
    const CallableResult answer = co_await CloudFunctions::CallHttpsFunctionAsync(kGET_COUNTRIES_FUNC);
    // Must come before the members are touched: a stale answer would put rows into a panel that
    // has been cleared.
    if (visit != _visit) co_return;
    const CountryResponse response = ParseResultFrom(answer.Data);
    _sortedCountriesList = response.Countries;
    const QCollator collator;
    // Sort keys give the locale's order of names, not the order of their character codes.
    StableSortBy(_sortedCountriesList, [&](const Country& country) { return collator.sortKey(country.name); });
    for (const Country& country : _sortedCountriesList) {
      QQuickItem* row = Resources::Instantiate(countryOptionPrefab, countryOptionsContainer);
      auto* option = Find::On<CountryOption>(row);
      if (!option) throw InvalidOperationError("the country row's template carries no CountryOption");
      // The row's callback holds its own copy of the country, since OnDisable clears the list that
      // the loop variable refers to.
      option->Setup(country.name, country.code, [this, country] { OnCountrySelected(country); });
      _countryOptionsList.append(option);
    }
    const QString last = response.LastCountryCode.value_or("");
    if (!last.isEmpty()) {
      const auto found = response.CountryList.find(last);
      // A code that the list lacks ends in the catch below, so no name is shown for it.
      if (found == response.CountryList.end()) throw KeyNotFoundError("'" + last + "' names no country of the list");
      _selectedCountry = {found->second, last};
      ShowSelection(found->second);
    }
    SetLoading(false);
  } catch (...) {
    // A panel that has closed meanwhile has nothing to show.
    if (visit == _visit) {
      _log.LogError("Something went wrong with creating country UI: " + MessageOf(std::current_exception()));
      SetLoading(false);
      Alert::SomethingWentWrong(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, Alert::kDEFAULT_OKAY_BUTTON).Show();
    }
  }
}

void CountrySelector::OnOpenCountryListButtonPressed() {
  if (filterInputField) filterInputField->setProperty("text", QString());
  // Brings back the rows that the last search hid, as an empty filter matches each of them.
  OnFilterValueChanged({});
  SetError({});
  SceneObject::SetActive(countryListWindow, true);
}

void CountrySelector::OnFilterValueChanged(const QString& input) {
  for (CountryOption* option : std::as_const(_countryOptionsList)) {
    if (IsLive(option)) SceneObject::SetActive(option->Item(), option->MatchesInput(input));
  }
}

void CountrySelector::OnCountrySelected(const Country& country) {
  _log.Log("Selected " + country.name);
  _selectedCountry = country;
  ShowSelection(country.name);
  SceneObject::SetActive(countryListWindow, false);
}

void CountrySelector::OnSubmitCountryButtonPressed() {
  _log.Log("Country selected is " + _selectedCountry.name);
  if (IsValidSubmit()) SubmitCountry(_selectedCountry);
}

bool CountrySelector::IsValidSubmit() {
  // Both parts start empty on each start of the panel, so a submit without a choice or a
  // remembered country stops here.
  if (_selectedCountry.name.isEmpty() || _selectedCountry.code.isEmpty()) {
    SetError("Invalid selection.");
    return false;
  }
  SetError({});
  return true;
}

// Takes the country by value: the coroutine goes on after the caller has returned, and
// _selectedCountry may change during the request.
Task<> CountrySelector::SubmitCountry(Country country) {
  ULog::Log("Submitted country " + country.name);
  SetLoading(true);
  const int visit = _visit;
  try {
    co_await CloudFunctions::CallHttpsFunctionAsync(kSUBMIT_COUNTRY_FUNC,
                                                    std::make_shared<Json>(Json{{"countryCode", country.code}}));
  } catch (...) {
    _log.LogError("Something went wrong with submitting country code: " + MessageOf(std::current_exception()));
    SetLoading(false);
    if (visit != _visit) co_return;
    Alert::SomethingWentWrong(Alert::kDEFAULT_TITLE, Alert::kDEFAULT_MESSAGE, Alert::kDEFAULT_OKAY_BUTTON).Show();
    co_return;
  }
  SetLoading(false);
  // A player who left the panel meanwhile was told it was cancelled; one outcome a visit.
  if (visit != _visit) co_return _log.LogWarning("the country was submitted after the panel was left");
  OnCountrySubmitted.Raise();
}

void CountrySelector::OnBackButtonPressed() {
  // With the list open, back only closes the list. With it closed, back leaves the panel, and the
  // raised count keeps a submission under way from raising OnCountrySubmitted after OnCancelled.
  if (countryListWindow && SceneObject::IsActiveSelf(countryListWindow)) {
    SceneObject::SetActive(countryListWindow, false);
    return;
  }
  ++_visit;
  OnCancelled.Raise();
}

void CountrySelector::ShowSelection(const QString& name) {
  if (selectedCountry) selectedCountry->setProperty("text", name);
}

void CountrySelector::SetError(const QString& text) {
  if (errorText) errorText->setProperty("text", text);
}

void CountrySelector::SetLoading(bool isLoading) {
  SceneObject::SetActive(loading, isLoading);
}

#include "moc_CountrySelector.cpp"
