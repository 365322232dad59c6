/*
 * Checks the damage done to backend answers: that each kind leaves its typical result, that a seed
 * repeats it exactly, and that an AnswerDamage object stops after the ordered number of answers.
 */
#include <gmock/gmock.h>

#include "local/backend/AnswerDamage.h"

using namespace testing;

namespace {

const QByteArray kAnswer = R"({"result":{"zorvoPoints":120,"name":"Ada","quests":[{"id":"q1","done":false}]}})";

Json Parsed(const QByteArray& bytes) {
  // With exceptions off, broken JSON gives a discarded value. It is not an object, so the check
  // fails instead of throwing.
  return Json::parse(bytes.toStdString(), nullptr, /*allow_exceptions=*/false);
}

TEST(AnswerDamage, EachKindSpoilsTheAnswerInItsOwnWayAndASeedRepeatsIt) {
  const struct {
    AnswerDamage::Kind kind;
    std::function<bool(const QByteArray&)> isItsDamage;
  } kinds[] = {
      {AnswerDamage::Kind::Truncated,
       [](const QByteArray& bytes) { return kAnswer.startsWith(bytes) && bytes.size() < kAnswer.size(); }},
      {AnswerDamage::Kind::Garbled, [](const QByteArray& bytes) { return bytes.size() == kAnswer.size(); }},
      {AnswerDamage::Kind::WrongTypes,
       [](const QByteArray& bytes) { return Parsed(bytes).is_object() && Parsed(bytes).contains("result"); }},
      {AnswerDamage::Kind::MissingFields, [](const QByteArray& bytes) { return Parsed(bytes).is_object(); }},
  };
  for (const auto& [kind, isItsDamage] : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    int changed = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      std::minstd_rand random(seed);
      // Drawing numbers changes a generator, so the repetition needs a second one with the same
      // seed.
      std::minstd_rand again(seed);
      const QByteArray damaged = AnswerDamage::Damaged(kAnswer, kind, random);
      EXPECT_TRUE(isItsDamage(damaged)) << damaged.toStdString();
      EXPECT_EQ(AnswerDamage::Damaged(kAnswer, kind, again), damaged);
      changed += damaged != kAnswer;
    }
    // A random change may happen to leave the answer as it was, so 15 of the 20 seeds are enough.
    EXPECT_GE(changed, 15);
  }
}

TEST(AnswerDamage, DamagesOnlyAsManyAnswersAsItWasToldTo) {
  AnswerDamage damage;
  damage.DamageNext(2, 9);
  EXPECT_NE(damage.Apply(kAnswer), kAnswer);
  EXPECT_TRUE(damage.IsPending());
  // Uses up the second of the two ordered answers, so the third passes unchanged.
  damage.Apply(kAnswer);
  EXPECT_FALSE(damage.IsPending());
  EXPECT_EQ(damage.Apply(kAnswer), kAnswer);
}

}  // namespace
