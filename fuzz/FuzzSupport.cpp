#include "FuzzSupport.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace {

/// The parsers read the date; the fuzzer wants the same answer to take the same path every time.
class FixedClock final : public Clock {
 public:
  double Elapsed() const override { return 0; }
  QDateTime UtcNow() const override { return {QDate(2026, 3, 2), QTime(12, 0), Qt::UTC}; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const FixedClock clock;
  Time::UseClock(&clock);
  Console::SetEnabled(false);
  return 0;
}

namespace Fuzz {

std::optional<Json> JsonFrom(const std::uint8_t* data, std::size_t size) {
  Json json = Json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

void Abort(const std::exception_ptr& error) {
  std::fprintf(stderr, "an undocumented error escaped the parse: %s: %s\n", qPrintable(KindOf(error)),
               qPrintable(MessageOf(error)));
  std::abort();
}

}  // namespace Fuzz
