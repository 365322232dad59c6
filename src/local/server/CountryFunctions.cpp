// The country that a player lives in, which a cash-out may ask for, chosen from the server's list.
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"
#include "local/server/SqliteDatabase.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

// Answers with the whole list and, once the player has chosen, the choice. Without a stored
// country the "lastCountryCode" field is left out rather than sent empty.
Json GetCountries(const FunctionCall& call) {
  Json answer = {{"countryDictionary", call.server.settings.At("countries")}};
  const auto row = call.server.database.QueryOne("SELECT country FROM players WHERE uid = ?", {call.User().uid});
  if (row && !row->IsNull(0)) answer["lastCountryCode"] = Utf8(row->Text(0));
  return answer;
}

Json SubmitCountry(const FunctionCall& call) {
  const QString code = TextField(call, "countryCode");
  // The test is against the list's keys, exactly as written, so another letter case fails. An
  // empty code fails too, since CheckSettings refuses a list with an empty key.
  if (!call.server.settings.At("countries").contains(Utf8(code))) {
    throw FunctionFailure("INVALID_ARGUMENT", "countryCode names no country of the list");
  }
  // A later choice overwrites the earlier one.
  call.server.database.Execute("UPDATE players SET country = ? WHERE uid = ?", {code, call.User().uid});
  return {{"countryCode", Utf8(code)}};
}

}  // namespace

void AddCountryFunctions(FunctionTable& table) {
  table["zorvosdk-getCountries"] = {.needsUser = true, .run = GetCountries};
  table["zorvosdk-submitCountry"] = {.needsUser = true, .run = SubmitCountry};
}

}  // namespace ServerFunctions
