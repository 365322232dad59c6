// The two answers of the guest-account functions: a guest's sign-in, and the link of a guest to a standard account.
#include "FuzzSupport.h"
#include "backend/auth/LimitedAccountResponses.h"

namespace {

template <class Response>
void ReadAnswer(const Json& json) {
  Response response;
  response.Initialize({json});
  EnumName(response.ResponseCode());
  if (response.Success()) response.Result();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto json = Fuzz::JsonFrom(data, size);
  if (!json) return 0;
  Fuzz::ExpectOnly<KeyNotFoundError, InvalidOperationError, InvalidCastError, NullValueError, ArgumentError>(
      [&] { ReadAnswer<LimitedSignInServerResponse>(*json); });
  Fuzz::ExpectOnly<KeyNotFoundError, InvalidOperationError, InvalidCastError, NullValueError, ArgumentError>(
      [&] { ReadAnswer<LimitedLinkServerResponse>(*json); });
  return 0;
}
