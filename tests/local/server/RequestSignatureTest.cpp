#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "local/server/RequestSignature.h"

using namespace testing;
using RequestSignature::Verdict;

namespace {

constexpr auto kConstant = "KQZVMRTLXPWNHGDYBC";

struct Vector {
  const char* request;
  const char* uid;
  const char* text;
  const char* signature;
};

// Worked out by hand and hashed with another program.
const Vector kVectors[] = {
    {R"({"giftId":"g-1","allowtracking":"false","version":"1.0.0","android_api_level":34,"timezoneoffset":5.5})", "",
     "false34g-15.51.0.0KQZVMRTLXPWNHGDYBC", "mrx8e33aietL4SBjhkeurjEx890="},
    // Ordinal order: "-" before "_" before lower case, and "appVersion" before "appdeviceguid".
    {R"({"appVersion":"2","appdeviceguid":"d","appsetid":"s","_x":"u","-y":"m"})", "uidA_L",
     "mu2dsuidA_LKQZVMRTLXPWNHGDYBC", "xR6ISPrNR7TsgEn8ouzeIa+t6ec="},
    // Fifteen significant digits, truth values, a map's values by key, and an old "sig" left out.
    {R"({"rate":0.30000000000000004,"big":1e20,"neg":-7,"on":true,"off":false,"map":{"b":"2","a":"1","z":null},"sig":"old"})",
     "Zq9", "1e+2012-7FalseTrue0.3Zq9KQZVMRTLXPWNHGDYBC", "DVMqlbq4DY+UeoHmKxQjmvO4rj4="},
    {R"({"name":"Zoë ☕","n":0})", "", "0Zoë ☕KQZVMRTLXPWNHGDYBC", "JIP8e3odfjBprvzdBDn8ME4iJkI="},
};

TEST(RequestSignature, MatchesVectorsWorkedOutElsewhere) {
  for (const Vector& vector : kVectors) {
    const Json request = Json::parse(vector.request);
    const auto text = RequestSignature::SignedText(request, vector.uid, kConstant);
    if (!text) FAIL() << vector.request;
    EXPECT_EQ(text->toStdString(), vector.text);
    EXPECT_EQ(RequestSignature::Hash(*text).toStdString(), vector.signature);

    Json signed_ = request;
    signed_["sig"] = vector.signature;
    EXPECT_EQ(RequestSignature::Check(signed_, {vector.uid}, kConstant), Verdict::Valid) << vector.request;
  }
}

TEST(RequestSignature, RefusesWhatNoSignatureCovers) {
  Json request = Json::parse(kVectors[0].request);
  request["sig"] = kVectors[0].signature;
  EXPECT_EQ(RequestSignature::Check(request, {"someone", ""}, kConstant), Verdict::Valid);
  EXPECT_EQ(RequestSignature::Check(request, {"someone"}, kConstant), Verdict::Forged);
  EXPECT_EQ(RequestSignature::Check(request, {""}, "ANOTHERCONSTANTXYZ"), Verdict::Forged);

  Json changed = request;
  changed["version"] = "1.0.1";
  EXPECT_EQ(RequestSignature::Check(changed, {""}, kConstant), Verdict::Forged);
  Json unsigned_ = request;
  unsigned_.erase("sig");
  EXPECT_EQ(RequestSignature::Check(unsigned_, {""}, kConstant), Verdict::Forged);

  for (const char* value : {"null", "[1]", R"({"inner":{"deep":"x"}})", R"({"n":1})"}) {
    Json odd = request;
    odd["odd"] = Json::parse(value);
    EXPECT_EQ(RequestSignature::Check(odd, {""}, kConstant), Verdict::Unsignable) << value;
  }
}

}  // namespace
