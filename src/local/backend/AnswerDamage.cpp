/*
 * Counts down the answers still to be damaged and, for each, draws a kind and its details from one
 * seeded generator. Truncated and Garbled work on raw bytes, while the other two parse the answer,
 * damage the tree recursively and write it out again. The same seed and answers in the same order
 * give the same damage, so adding or reordering draws changes what a known seed produces.
 */
#include "local/backend/AnswerDamage.h"

namespace {

/// Few enough that most of an answer survives, so that its damage reaches the parsers rather than only JSON's.
constexpr int kMostGarbledBytes = 3;
constexpr auto kGarbage = std::string_view(R"({}[]",:0a\ )");

bool OneIn(int chance, std::minstd_rand& random) {
  // Draws from 1 to chance, both included: OneIn(3) is true about one time in three.
  return std::uniform_int_distribution(1, chance)(random) == 1;
}

}  // namespace

void AnswerDamage::DamageNext(int count, std::uint32_t seed) {
  _toCome = count;
  _random.seed(seed);
}

QByteArray AnswerDamage::Apply(QByteArray answer) {
  if (_toCome <= 0) return answer;
  --_toCome;
  // The draw is cast straight to Kind, so kKindCount has to match the enum.
  const auto kind = static_cast<Kind>(std::uniform_int_distribution(0, kKindCount - 1)(_random));
  return Damaged(answer, kind, _random);
}

QByteArray AnswerDamage::Damaged(const QByteArray& answer, Kind kind, std::minstd_rand& random) {
  switch (kind) {
    case Kind::Truncated:
      // Always loses at least one byte if there is one: a 10-byte answer keeps 0 to 9. The inner
      // max keeps the range valid for an empty answer.
      return answer.left(
          std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(0, answer.size() - 1))(random));
    case Kind::Garbled: {
      QByteArray garbled = answer;
      // Positions may repeat and a drawn byte may equal the old one, so fewer than three bytes can
      // change.
      for (int byte = 0; byte < kMostGarbledBytes && !garbled.isEmpty(); ++byte) {
        const auto at = std::uniform_int_distribution<qsizetype>(0, garbled.size() - 1)(random);
        garbled[at] = kGarbage[std::uniform_int_distribution<std::size_t>(0, kGarbage.size() - 1)(random)];
      }
      return garbled;
    }
    case Kind::WrongTypes:
    case Kind::MissingFields: {
      const Json parsed = Json::parse(answer.toStdString(), nullptr, /*allow_exceptions=*/false);
      if (parsed.is_discarded()) return answer;
      const Json damaged =
          kind == Kind::WrongTypes ? WithWrongTypes(parsed, random) : WithFieldsMissing(parsed, random);
      return QByteArray::fromStdString(damaged.dump());
    }
  }
  return answer;
}

Json AnswerDamage::WithWrongTypes(const Json& value, std::minstd_rand& random) {
  if (value.is_object() || value.is_array()) {
    // The outermost object stays one, so that the damage lies in what the app reads from it.
    Json copy = value;
    for (auto& item : copy) item = WithWrongTypes(item, random);
    if (value.is_array() && OneIn(3, random)) return Json::object();
    return copy;
  }
  // Half of the plain values stay as they are. A number 5 stays 5 half the time and becomes
  // "seven" or null a quarter of the time each.
  if (!OneIn(2, random)) return value;
  if (value.is_string()) return OneIn(2, random) ? Json(7) : Json::array();
  if (value.is_number()) return OneIn(2, random) ? Json("seven") : Json(nullptr);
  if (value.is_boolean()) return "yes";
  return Json::object();
}

Json AnswerDamage::WithFieldsMissing(const Json& value, std::minstd_rand& random) {
  if (value.is_array()) {
    Json copy = Json::array();
    for (const Json& item : value) copy.push_back(WithFieldsMissing(item, random));
    return copy;
  }
  if (!value.is_object()) return value;
  Json copy = Json::object();
  for (const auto& [key, item] : value.items()) {
    // Drawn for each field at each level, so about a third go, with all that they hold. Arrays
    // keep their length.
    if (!OneIn(3, random)) copy[key] = WithFieldsMissing(item, random);
  }
  return copy;
}
