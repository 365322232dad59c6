/*
 * Checks calls to the local functions service: answers come in a later frame, server refusals and
 * network trouble become FunctionsError codes, and secrets stay out of the journal. Trouble is set
 * up beforehand, through the fake network, the service's link or the service itself, and then acts
 * on calls that follow. The outcome is read from two places, the finished task and the server_call
 * entries in the journal, since some cases differ in just one of them.
 */
#include <gmock/gmock.h>

#include <QFile>

#include "local/backend/BackendStandIns.h"
#include "support/Matchers.h"

using namespace testing;
using Code = FunctionsError::Code;

namespace {

// Does not wait, so the call must have ended before it is passed in. An error of another kind
// fails the expectation and gives Code::None.
Code CodeOfFailure(const Task<Json>& call) {
  const auto* error = ErrorAs<FunctionsError>(call.Failure());
  EXPECT_TRUE(error) << MessageOf(call.Failure()).toStdString();
  return error ? error->ErrorCode() : Code::None;
}

TEST(LocalFunctions, AnswersInALaterFrameAndKeepsSecretsOutOfTheJournal) {
  Driver app;
  BackendStandIns backend(app);
  const Json request = ServerHarness::Signed({{"zorvodeviceguid", "device-1"}}, {});
  const auto call = backend.Functions().CallAsync("zorvosdk-signInToLimitedAccount", request);
  EXPECT_FALSE(call.IsFinished());
  const Json answer = app.Await(call);
  EXPECT_EQ(answer["responseCode"], "SUCCESS");

  const auto entries = app.Journal("server_call");
  ASSERT_THAT(entries, SizeIs(1));
  EXPECT_EQ(entries[0]["function"], "zorvosdk-signInToLimitedAccount");
  // The request is compared whole, so what signing added, such as sig, has to be missing from the
  // entry and not just hidden.
  EXPECT_EQ(entries[0]["request"], Json({{"zorvodeviceguid", "<hidden>"}})) << "the device GUID signs its guest in";
  EXPECT_EQ(entries[0]["answer"]["token"], "<hidden>");
  EXPECT_EQ(entries[0]["answer"]["luid"], answer["luid"]);

  QFile journal(app.Profile() + "/journal.jsonl");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  const std::string written = journal.readAll().toStdString();
  EXPECT_THAT(written, Not(HasSubstr(answer["token"].get<std::string>())));
  EXPECT_THAT(written, Not(HasSubstr(request["sig"].get<std::string>())));
}

TEST(LocalFunctions, ADamagedAnswerIsJournaledWithoutItsFieldsWhoseSecretsNoListCouldFind) {
  Driver app;
  BackendStandIns backend(app);
  const Json request = ServerHarness::Signed({{"zorvodeviceguid", "device-1"}}, {});
  const auto isReadableButDamaged = [](const Json& entry) {
    return entry.value("outcome", "") == "ok" && entry.value("damaged", false);
  };
  // Most damage leaves no JSON at all; the seeds go on until one leaves an answer that the app could read. Seeds
  // close together would all choose the same kind of damage.
  constexpr std::uint32_t kSpreadingFactor = 2654435761U;
  // The journal is read afresh before each try, and the loop stops at the first damaged entry that
  // still counts as ok, or after 64 tries. The product wraps at 32 bits, which spreads small seeds
  // far apart: seed 1 gives 2654435761 and seed 2 gives 1013904226.
  for (std::uint32_t seed = 1; seed <= 64 && !std::ranges::any_of(app.Journal("server_call"), isReadableButDamaged);
       ++seed) {
    backend.Functions().Link().DamageNextAnswers(1, seed * kSpreadingFactor);
    const auto call = backend.Functions().CallAsync("zorvosdk-signInToLimitedAccount", request);
    ASSERT_TRUE(app.WaitUntil([&] { return call.IsFinished(); }));
    call.Failure();
  }
  const auto entries = app.Journal("server_call");
  EXPECT_TRUE(std::ranges::any_of(entries, isReadableButDamaged));
  for (const Json& entry : entries) EXPECT_FALSE(entry.contains("answer")) << entry.dump();
}

TEST(LocalFunctions, OfflineIsAnInternalErrorWithTheOfflineText) {
  Driver app;
  BackendStandIns backend(app);
  backend.network.isReachable = false;
  const auto call = backend.Functions().CallAsync("zorvosdk-listAvatars", ServerHarness::Signed({}, {}));
  EXPECT_FALSE(call.IsFinished());
  app.Step(2);
  ASSERT_TRUE(call.Failed());
  EXPECT_EQ(CodeOfFailure(call), Code::Internal);
  EXPECT_EQ(MessageOf(call.Failure()), FunctionsError::kOfflineMessage);

  backend.network.isReachable = true;
  EXPECT_TRUE(app.Await(backend.Functions().CallAsync("zorvosdk-listAvatars", ServerHarness::Signed({}, {})))
                  .contains("categories"));
}

TEST(LocalFunctions, RefusalsAndFailuresBecomeFunctionsErrors) {
  Driver app;
  BackendStandIns backend(app);
  const auto failureOf = [&](const QString& function, const Json& data) {
    const auto call = backend.Functions().CallAsync(function, data);
    EXPECT_TRUE(app.WaitUntil([&] { return call.IsFinished(); }));
    return CodeOfFailure(call);
  };
  // Three refusals with three causes: a signed call to an unknown function, a call without a
  // signature, and a signed call without a uid to a function that needs a user.
  EXPECT_EQ(failureOf("zorvosdk-noSuchFunction", ServerHarness::Signed({}, {})), Code::NotFound);
  EXPECT_EQ(failureOf("zorvosdk-listAvatars", Json::object()), Code::InvalidArgument);
  EXPECT_EQ(failureOf("zorvosdk-userRewardConfig", ServerHarness::Signed({}, {})), Code::Unauthenticated);

  backend.Functions().Link().FailNextCalls(2);
  EXPECT_EQ(failureOf("zorvosdk-listAvatars", ServerHarness::Signed({}, {})), Code::Unavailable);
  EXPECT_EQ(failureOf("zorvosdk-listAvatars", ServerHarness::Signed({}, {})), Code::Unavailable);
  EXPECT_NO_THROW(backend.Call("zorvosdk-listAvatars"));
  EXPECT_EQ(app.Journal("server_call").back()["outcome"], "ok");
}

TEST(LocalFunctions, LatencyHoldsBackEveryAnswer) {
  Driver app;
  BackendStandIns backend(app);
  backend.Functions().Link().SetLatency(2);
  const double start = Time::Now(TimeBase::Real);
  const auto call = backend.Functions().CallAsync("zorvosdk-listAvatars", ServerHarness::Signed({}, {}));
  // 1.5 seconds is short of the latency of 2, so the call is still open; Await then steps through
  // the rest.
  app.StepBy(1.5);
  EXPECT_FALSE(call.IsFinished());
  app.Await(call);
  EXPECT_GE(Time::Now(TimeBase::Real) - start, 2);
}

}  // namespace

TEST(LocalFunctions, ALostRequestChangesNothingWhileALostAnswerLeavesTheChangeMade) {
  Driver app;
  BackendStandIns backend(app);
  backend.SignInAsGuest();
  const qint64 before = backend.Points();
  const auto finishLevel = [&] {
    const auto call = backend.Functions().CallAsync("zorvosdk-levelComplete",
                                                    ServerHarness::Signed({{"earnedZorvoPoints", 30}}, backend.Uid()));
    EXPECT_FALSE(call.IsFinished());
    EXPECT_TRUE(app.WaitUntil([&] { return call.IsFinished(); }));
    return CodeOfFailure(call);
  };

  // Both losses look alike to the caller, with the code Unavailable; the balance tells them apart.
  // Points is a server call too, but the loss is set for zorvosdk-levelComplete by name and does
  // not touch it.
  backend.Functions().LoseNextRequest("zorvosdk-levelComplete");
  EXPECT_EQ(finishLevel(), Code::Unavailable);
  EXPECT_EQ(backend.Points(), before);

  backend.Functions().LoseNextAnswer("zorvosdk-levelComplete");
  EXPECT_EQ(finishLevel(), Code::Unavailable);
  EXPECT_GT(backend.Points(), before);

  int lostCalls = 0;
  // Signing in and reading points are journaled as well, so the entries are narrowed to the two
  // lost calls by function and outcome.
  for (const Json& entry : app.Journal("server_call")) {
    if (entry.value("function", "") == "zorvosdk-levelComplete" && entry.value("outcome", "") == "error") ++lostCalls;
  }
  EXPECT_EQ(lostCalls, 2);
}
