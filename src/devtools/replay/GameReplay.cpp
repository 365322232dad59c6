/*
 * Turns a recorded game into JSON text and back, and carries that text to and from disk. Reading
 * runs from Read through FromJson to MoveFrom and the field readers, which check that a value is
 * present, of the right type and in range before it is used. The first bad value ends the reading
 * through Refuse, so a caller gets either a complete replay or an Error. Whether the moves can be
 * played is not judged here. Writing runs from Write through ToJson under the same keys.
 */
#include "devtools/replay/GameReplay.h"

#include <QFile>
#include <QSaveFile>

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "game/rules/CardControl.h"

namespace {

constexpr int kIndent = 2;

[[noreturn]] void Refuse(const QString& reason) {
  throw Error("not a replay: " + reason);
}

const Json& Field(const Json& object, const char* key, const QString& where) {
  const auto found = object.find(key);
  if (found == object.end()) Refuse(Format("{0} has no \"{1}\"", where, key));
  return *found;
}

int IntegerField(const Json& object, const char* key, const QString& where) {
  const Json& value = Field(object, key, where);
  // Reading the number at both widths catches values that an int cannot hold: 4294967297 would
  // become 1, differ from the 64-bit reading and be refused.
  if (!value.is_number_integer() || value.get<std::int64_t>() != value.get<int>()) {
    Refuse(Format("\"{0}\" of {1} is not a whole number", key, where));
  }
  return value.get<int>();
}

bool BoolField(const Json& object, const char* key, const QString& where) {
  const Json& value = Field(object, key, where);
  if (!value.is_boolean()) Refuse(Format("\"{0}\" of {1} is neither true nor false", key, where));
  return value.get<bool>();
}

CardList CardsField(const Json& object, const char* key, const QString& where) {
  const Json& value = Field(object, key, where);
  if (!value.is_array()) Refuse(Format("\"{0}\" of {1} is not a list", key, where));
  CardList cards;
  for (const Json& card : value) {
    if (!card.is_number_integer()) Refuse(Format("\"{0}\" of {1} holds something other than cards", key, where));
    // Stays at 64 bits until the range check, so that a huge number cannot wrap round into a valid
    // card.
    const auto number = card.get<std::int64_t>();
    // The one entry of a recycle's record is -1.
    if (number < RecordedMove::kRecycle || number >= CardValue::kCount) {
      Refuse(Format("\"{0}\" of {1} holds {2}, which is no card", key, where, number));
    }
    cards << static_cast<int>(number);
  }
  return cards;
}

GameData::eModeDraw DrawModeField(const Json& object, const QString& where) {
  switch (IntegerField(object, "DrawMode", where)) {
    case 0: return GameData::eModeDraw::OneCard;
    case 1: return GameData::eModeDraw::ThreeCard;
    default: Refuse(Format("\"DrawMode\" of {0} is neither 0 (one card) nor 1 (three cards)", where));
  }
}

// The braces evaluate their fields from top to bottom, so a record with several bad fields is
// refused for the first in this order.
RecordedMove MoveFrom(const Json& record, const QString& where) {
  if (!record.is_object()) Refuse(where + " is not a record");
  return {
      .Index = IntegerField(record, "Index", where),
      .Column = IntegerField(record, "Column", where),
      .ColumnDes = IntegerField(record, "ColumnDes", where),
      .ListCard = CardsField(record, "ListCard", where),
      .IsFlip = BoolField(record, "IsFlip", where),
      .DrawMode = DrawModeField(record, where),
  };
}

Json ToJson(const RecordedMove& move) {
  return {{"Index", move.Index},         {"Column", move.Column},
          {"ColumnDes", move.ColumnDes}, {"ListCard", std::vector<int>(move.ListCard.begin(), move.ListCard.end())},
          {"IsFlip", move.IsFlip},       {"DrawMode", static_cast<int>(move.DrawMode)}};
}

}  // namespace

GameReplay GameReplay::FromJson(const QByteArray& text) {
  // With exceptions switched off, bad text comes back as a discarded value, which the next line
  // turns into an Error.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) Refuse("the text is not JSON");
  if (!json.is_object()) Refuse("the text is not one object");

  GameReplay replay;
  // The deal may be missing, which leaves the list empty, but one that is present must be
  // complete.
  if (json.contains("Deal")) {
    replay.Deal = CardsField(json, "Deal", "the replay");
    if (!CardControl::IsDealOrder(replay.Deal)) Refuse("\"Deal\" does not hold each of the 52 cards once");
  }
  const Json& moves = Field(json, "Moves", "the replay");
  if (!moves.is_array()) Refuse("\"Moves\" is not a list");
  for (std::size_t i = 0; i < moves.size(); ++i) replay.Moves << MoveFrom(moves[i], Format("move {0}", i + 1));
  return replay;
}

QByteArray GameReplay::ToJson() const {
  Json moves = Json::array();
  // The leading :: picks the free function above; without it the name would find this member,
  // which takes no arguments.
  for (const RecordedMove& move : Moves) moves.push_back(::ToJson(move));
  Json json = Json::object();
  // An empty deal is left out rather than written as an empty list, which FromJson would refuse.
  if (!Deal.isEmpty()) json["Deal"] = std::vector<int>(Deal.begin(), Deal.end());
  json["Moves"] = std::move(moves);
  return QByteArray::fromStdString(json.dump(kIndent)) + '\n';
}

GameReplay GameReplay::Read(const QString& path) {
  QFile file(path);
  if (!file.exists()) throw Error(Format("no replay file at '{0}'", path));
  if (!file.open(QIODevice::ReadOnly)) throw Error(Format("could not read '{0}': {1}", path, file.errorString()));
  try {
    return FromJson(file.readAll());
  } catch (const Error& error) {
    // Completes the sentence that Refuse began, as in "'a.json' is not a replay: the text is not
    // JSON".
    throw Error(Format("'{0}' is {1}", path, error.Message()));
  }
}

void GameReplay::Write(const QString& path) const {
  QSaveFile file(path);
  // QSaveFile puts the new text in place only at commit, so a failed open or write stops before
  // the old file is touched.
  if (!file.open(QIODevice::WriteOnly) || file.write(ToJson()) < 0 || !file.commit()) {
    throw Error(Format("could not write '{0}': {1}", path, file.errorString()));
  }
}
