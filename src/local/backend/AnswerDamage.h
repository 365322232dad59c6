// Damages the bytes of the server's next answers as a broken server or a meddling proxy would, so that the app's
// handling of answers it cannot trust can be tried on every road.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <random>

#include "engine/core/Json.h"

class AnswerDamage {
 public:
  enum class Kind {
    /// The answer ends part of the way through.
    Truncated,
    /// A few bytes are replaced by others, which may or may not leave it JSON.
    Garbled,
    /// Values have another type: a text where a number was, an object where a list was, and so on.
    WrongTypes,
    /// Some fields of each object are left out.
    MissingFields,
  };
  static constexpr int kKindCount = 4;

  /// The next `count` answers are damaged; `seed` chooses each one's kind and details, so that a run repeats.
  void DamageNext(int count, std::uint32_t seed);
  bool IsPending() const { return _toCome > 0; }

  /// The answer as it arrives: damaged while some damage is still to come, else untouched.
  QByteArray Apply(QByteArray answer);

  /// One damage of that kind, with details drawn from `random`. Wrong types and missing fields need a JSON answer;
  /// one that is not comes back as it was.
  static QByteArray Damaged(const QByteArray& answer, Kind kind, std::minstd_rand& random);

 private:
  static Json WithWrongTypes(const Json& value, std::minstd_rand& random);
  static Json WithFieldsMissing(const Json& value, std::minstd_rand& random);

  int _toCome = 0;
  std::minstd_rand _random;
};
