// What players think of their cash-out: a rating of one to five stars and a few words.
#include "local/server/ServerFunctions.h"
#include "local/server/SqliteDatabase.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFewestStars = 1;
constexpr int kMostStars = 5;
// Counted in QString's UTF-16 units, so an emoji outside the basic plane counts as two.
constexpr qsizetype kLongestText = 2000;

Json RecordFeedback(const FunctionCall& call) {
  const auto stars = call.data.find("stars");
  // The order matters: the field must exist and be an integer before its value is read. A text "4"
  // or a 4.5 is refused like a 0 or a 6.
  if (stars == call.data.end() || !stars->is_number_integer() || stars->get<std::int64_t>() < kFewestStars ||
      stars->get<std::int64_t>() > kMostStars) {
    throw FunctionFailure("INVALID_ARGUMENT", "stars must be a whole number from 1 to 5");
  }
  const QString text = TextField(call, "text");
  // Exactly 2000 units still pass; 2001 are refused, not cut.
  if (text.size() > kLongestText) throw FunctionFailure("INVALID_ARGUMENT", "text is too long");
  // A plain insert: earlier feedback of the player is not replaced.
  call.server.database.Execute("INSERT INTO feedback (uid, stars, text, at) VALUES (?, ?, ?, ?)",
                               {call.User().uid, stars->get<std::int64_t>(), text, call.server.nowMs});
  return Json::object();
}

}  // namespace

void AddFeedbackFunctions(FunctionTable& table) {
  table["recordFeedback"] = {.needsUser = true, .run = RecordFeedback};
}

}  // namespace ServerFunctions
