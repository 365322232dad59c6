#include "data/models/ServerResponse.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

class Codes {
  Q_GADGET

 public:
  enum class Code { Claim, TooSoon, Expired };
  Q_ENUM(Code)
};
using Code = Codes::Code;

class QuestAnswer final : public ServerResponse<QString, Code> {
 public:
  QuestAnswer() { AddResponseMapping("TOO_SOON", Code::TooSoon); }

  bool Success() const override { return ResponseCode() == Code::Claim; }
  int parses = 0;

 protected:
  QString ResultCodeKeyName() const override { return "status"; }
  QString ParseResultFrom(const Json& data) const override {
    ++const_cast<QuestAnswer*>(this)->parses;
    if (!data.at("reward").is_string()) throw InvalidCastError("reward");
    return data["reward"].get<QString>();
  }
};

std::shared_ptr<QuestAnswer> Answer(const Json& data) {
  auto answer = std::make_shared<QuestAnswer>();
  answer->Initialize({data});
  return answer;
}

TEST(ServerResponse, CodeNamesMatchLooselyAndExtraTextsExactly) {
  struct Case {
    Json status;
    int code;
  };
  for (const auto& [status, code] : std::vector<Case>{{"Claim", 0},
                                                      {" cLAIM ", 0},
                                                      {"toosoon", 1},
                                                      {"TOO_SOON", 1},
                                                      {"1", 1},
                                                      {"7", 7},
                                                      {"Claim, Expired", 2},
                                                      {"+2", 2}}) {
    EXPECT_EQ(static_cast<int>(Answer({{"status", status}})->ResponseCode()), code) << status.dump();
  }
}

TEST(ServerResponse, UnknownCodesAndMissingKeysFail) {
  EXPECT_THAT([] { Answer({{"status", "too_soon"}}); }, Fails<InvalidOperationError>("'too_soon' could not be parsed"));
  EXPECT_THAT([] { Answer({{"status", 0}}); }, Fails<InvalidOperationError>("'0' could not be parsed"));
  EXPECT_THAT([] { Answer({{"status", nullptr}}); }, Fails<InvalidOperationError>("'' could not be parsed"));
  EXPECT_THAT([] { Answer({{"reward", "x"}}); }, Fails<KeyNotFoundError>("expected to find key 'status'"));
  EXPECT_THROW(Answer(Json::array()), InvalidCastError);
  EXPECT_THROW(Answer(nullptr), Error);
}

TEST(ServerResponse, TheResultIsParsedOnceOnlyForASuccess) {
  const auto tooSoon = Answer({{"status", "TOO_SOON"}, {"reward", "5"}});
  EXPECT_THAT([&] { tooSoon->Result(); }, Fails<InvalidOperationError>("response must be successful - it is TooSoon"));
  EXPECT_EQ(tooSoon->parses, 0);
  EXPECT_THAT([] { Answer({{"status", "7"}})->Result(); }, Fails<InvalidOperationError>("it is 7"));

  const auto malformed = Answer({{"status", "Claim"}, {"reward", 5}});
  EXPECT_THROW(malformed->Result(), InvalidCastError);
  EXPECT_THROW(malformed->Result(), InvalidCastError);
  EXPECT_EQ(malformed->parses, 1);

  const auto claimed = Answer({{"status", "Claim"}, {"reward", "5"}});
  EXPECT_EQ(claimed->Result(), "5");
  EXPECT_EQ(claimed->Result(), "5");
  EXPECT_EQ(claimed->parses, 1);
}

}  // namespace

#include "ServerResponseTest.moc"
