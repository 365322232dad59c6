// Server answers for the model tests: the shared full reward configuration, and small answers built from patches.
#pragma once

#include <QFile>

#include "backend/auth/UserSnapshot.h"
#include "backend/functions/CallableResult.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Answers {

/// Every key of a reward configuration, with a profile, three quests, three streak levels and two popup messages.
inline Json FullRewardConfig() {
  QFile file(KELTRUM_TEST_DATA "/data/models/full-reward-config.json");
  if (!file.open(QIODevice::ReadOnly)) throw Error("the full reward configuration is missing");
  return Json::parse(file.readAll().toStdString());
}

/// `base` with the patch's top-level entries put in, nulls too.
inline Json Patched(Json base, const char* patch) {
  base.update(Json::parse(patch));
  return base;
}

inline std::optional<CallableResult> Answer(Json data) {
  return CallableResult{std::move(data)};
}

inline Auth::UserSnapshot StandardUser(const QString& uid) {
  return {.UncorrectedUserId = uid, .IsAuthenticated = true, .Email = uid + "@mail.example"};
}

/// What a call gave: its value as text, or the kind and message of its error.
template <class Call>
std::string Outcome(Call&& call) {
  try {
    return QString(call()).toStdString();
  } catch (...) {
    return (KindOf(std::current_exception()) + ": " + MessageOf(std::current_exception())).toStdString();
  }
}

}  // namespace Answers
