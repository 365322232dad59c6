/*
 * Builds the account store and the one-time codes anew on each call, from the request's database
 * and the current settings.
 */
#include "local/server/ServerContext.h"

#include "local/server/ServerSettings.h"

Accounts ServerContext::AccountStore() const {
  // New players start with the first avatar of the catalogue.
  const auto& catalogue = settings.At("avatars");
  QString avatar;
  // An empty catalogue or an empty first group leaves the avatar empty; later groups are not
  // searched.
  if (!catalogue.empty() && !catalogue[0].at("avatars").empty()) {
    avatar = QString::fromStdString(catalogue[0]["avatars"][0].at("hash").get<std::string>());
  }
  return {database, avatar};
}

OneTimeCodes ServerContext::Codes() const {
  constexpr qint64 kMsPerMinute = qint64{60} * 1000;
  // The lifetime is set in minutes but passed in milliseconds: 10 becomes 600,000.
  return OneTimeCodes(database, tokens,
                      {.lifetimeMs = settings.Integer("codes/lifetimeMinutes") * kMsPerMinute,
                       .tries = static_cast<int>(settings.Integer("codes/tries")),
                       .perHour = static_cast<int>(settings.Integer("codes/perHour"))});
}
