// The player's agreement to the terms, as the app records it once per account.
#include <cmath>

#include "local/server/ServerFunctions.h"
#include "local/server/SqliteDatabase.h"

namespace ServerFunctions {
namespace {

nlohmann::ordered_json TermsAgreement(const FunctionCall& call) {
  const auto agreedAt = call.data.find("termsAgreedAt");
  // The test for the end must come first, as the others dereference the iterator; the finite test
  // protects `llround` below, which has no meaningful result for infinity.
  if (agreedAt == call.data.end() || !agreedAt->is_number() || !std::isfinite(agreedAt->get<double>())) {
    throw FunctionFailure("INVALID_ARGUMENT", "termsAgreedAt must be a number of milliseconds");
  }
  const QString version = TextField(call, "termsAgreedVersion");
  if (version.isEmpty()) throw FunctionFailure("INVALID_ARGUMENT", "termsAgreedVersion is missing");
  // One row per account: agreeing again overwrites version and time, so only the latest agreement
  // is kept.
  call.server.database.Execute(
      "INSERT INTO terms (uid, version, agreed_at) VALUES (?, ?, ?) "
      "ON CONFLICT (uid) DO UPDATE SET version = excluded.version, agreed_at = excluded.agreed_at",
      {call.User().uid, version, std::llround(agreedAt->get<double>())});
  return nlohmann::ordered_json::object();
}

}  // namespace

void AddTermsFunctions(FunctionTable& table) {
  // `needsUser` goes with the handler's use of `call.User()` for the row's key.
  table["termsAgreement"] = {.needsUser = true, .run = TermsAgreement};
}

}  // namespace ServerFunctions
