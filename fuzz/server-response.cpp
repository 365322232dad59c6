// The base of typed answers, through a claim answer whose result is a reward read from the same map.
#include "ClaimCodes.h"
#include "FuzzSupport.h"
#include "data/models/AnswerMap.h"
#include "data/models/ServerResponse.h"

namespace {

using ClaimCodes::Code;

// Answers with a number as their result, where two different codes count as success.
class ClaimResponse : public ServerResponse<qint64, Code> {
 public:
  ClaimResponse() {
    AddResponseMapping("TOO_SOON", Code::TooSoon);
    AddResponseMapping("", Code::AlreadyClaimed);
  }

  bool Success() const override { return ResponseCode() == Code::Claim || ResponseCode() == Code::Redeem; }

 protected:
  qint64 ParseResultFrom(const Json& data) const override {
    const AnswerMap answer(data);
    // The two parts are added up as the result: a reward of 5 with a bonus of 2 gives 7.
    return answer.Lenient<qint64>("reward") + answer.Lenient<int>("bonus");
  }
  QString ResultCodeKeyName() const override { return "status"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<KeyNotFoundError, InvalidOperationError, InvalidCastError, NullValueError, FormatError,
                   OverflowError>([&] {
    ClaimResponse response;
    // Filling the response comes first, as the code and the result below are taken from what it
    // was given.
    response.Initialize({*json});
    EnumName(response.ResponseCode());
    // Asked for whatever the code was, so answers that are no success go through this call too.
    response.Result();
  });
  return 0;
}
