#include <thread>

#include "data/android/ZorvoShareServiceConnection.h"
#include "support/Matchers.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;
using Connection = ZorvoShareServiceConnection;
using TokenStatus = Connection::CustomTokenResultStatusCode;
using SignOutStatus = Connection::SignOutResultStatusCode;
using Binding = SisterApp::Service::Binding;

namespace {

class ShareServiceConnection : public Test {
 protected:
  ShareServiceConnection() {
    StartOnDevice(app);
    accounts.Of(Apps::kMahjong).uid = "mahjonguser";
  }

  std::shared_ptr<Connection> Bound() { return app.Await(Connection::Bind(Apps::kMahjong, {})); }

  /// The failure's text, and the seconds that the app waited for it.
  std::pair<QString, double> Failure(const auto& task) {
    const double start = Time::Now(TimeBase::Real);
    EXPECT_TRUE(app.WaitUntil([&] { return task.IsFinished(); }, 100));
    EXPECT_TRUE(task.Failed());
    return {MessageOf(task.Failure()), Time::Now(TimeBase::Real) - start};
  }

  Driver app;
  SisterApp& mahjong = Install(Apps::kMahjong);
  FakeSisterAccounts accounts;
};

TEST_F(ShareServiceConnection, GetsATokenAndSignsTheOtherAppOut) {
  const auto connection = Bound();
  EXPECT_EQ(mahjong.OpenBindings(), 1);
  const auto token = app.Await(connection->RequestCustomTokenAsync({}));
  EXPECT_EQ(token->GetStatus(), TokenStatus::Success);
  EXPECT_EQ(token->Uid(), "mahjonguser");
  EXPECT_EQ(token->PackageName(), Apps::kMahjong);
  EXPECT_EQ(token->CustomAuthToken(), "token-for-mahjonguser");

  const auto signOut = app.Await(connection->SignOutAsync({}));
  EXPECT_EQ(signOut->GetStatus(), SignOutStatus::SignedOutStandard);
  EXPECT_EQ(signOut->Uid(), "mahjonguser");
  EXPECT_FALSE(mahjong.IsSignedIn());
  EXPECT_EQ(app.Await(connection->SignOutAsync({}))->GetStatus(), SignOutStatus::Complete);

  const auto refused = app.Await(connection->RequestCustomTokenAsync({}));
  EXPECT_EQ(refused->GetStatus(), TokenStatus::Failure);
  EXPECT_EQ(refused->Error(), "not signed in");
}

TEST_F(ShareServiceConnection, AFailedBindingSaysWhyAndIsUndone) {
  struct Case {
    Binding binding;
    double bindSeconds;
    QString failure;
    double waited;
  };
  const QString timedOut = "timed out or canceled waiting for service for com.tembrix.keltrummahjong to be created";
  const Case cases[] = {
      {Binding::Missing, 0,
       "failed to bind service com.zorvo.library.shared.ZorvoShareService in " + mahjong.BundleId(), 0},
      {Binding::NotBound, 0, "connection is not bound to any service", 0},
      {Binding::NeverCallsBack, 0, timedOut, 5},
      {Binding::Binds, 6, timedOut, 5},
  };
  for (const auto& [binding, bindSeconds, failure, waited] : cases) {
    mahjong.service = {.binding = binding, .bindSeconds = bindSeconds};
    const auto [message, seconds] = Failure(Connection::Bind(Apps::kMahjong, {}));
    EXPECT_EQ(message, failure);
    EXPECT_NEAR(seconds, waited, 0.1) << message.toStdString();
    app.Advance(2);
    EXPECT_EQ(mahjong.OpenBindings(), 0) << message.toStdString();
  }
  mahjong.SetInstalled(false);
  EXPECT_THAT(Failure(Connection::Bind(Apps::kMahjong, {})).first, HasText("failed to bind service"));
}

TEST_F(ShareServiceConnection, BindsOnlyToTheMakersApps) {
  Install(Apps::kStranger);
  EXPECT_EQ(Failure(Connection::Bind(Apps::kStranger, {})).first,
            "refusing to bind to com.example.lookalike, which is not one of the maker's apps");
  EXPECT_EQ(TheDevice().Sister(Apps::kStranger)->OpenBindings(), 0);
}

TEST_F(ShareServiceConnection, AnswersThatComeTooLateEndTheWaitWithATimeOut) {
  const auto connection = Bound();
  mahjong.service.answerSeconds = 61;
  const auto lateToken = connection->RequestCustomTokenAsync({});
  const auto [late, tokenWait] = Failure(lateToken);
  EXPECT_EQ(late, "timed out waiting for callback");
  EXPECT_NEAR(tokenWait, 60, 0.1);
  mahjong.service.answers = false;
  EXPECT_NEAR(Failure(connection->SignOutAsync({})).second, 5, 0.1);
  // The token that arrives at last changes nothing, and the connection goes on serving.
  app.Advance(2);
  mahjong.service = {};
  EXPECT_EQ(app.Await(connection->RequestCustomTokenAsync({}))->GetStatus(), TokenStatus::Success);

  const CancellationSource cancel;
  mahjong.service.answers = false;
  const auto cancelled = connection->RequestCustomTokenAsync(cancel.Token());
  app.Step();
  cancel.Cancel();
  EXPECT_NEAR(Failure(cancelled).second, 0, 0.1);
  EXPECT_EQ(MessageOf(cancelled.Failure()), "timed out waiting for callback");
}

TEST_F(ShareServiceConnection, ADisposedConnectionIsUnboundAndServesNoMore) {
  const auto connection = Bound();
  std::jthread([&] { connection->Dispose(); }).join();
  EXPECT_EQ(Failure(connection->RequestCustomTokenAsync({})).first, "service is not bound");
  EXPECT_EQ(mahjong.OpenBindings(), 1);
  app.Step();
  EXPECT_EQ(mahjong.OpenBindings(), 0);
  connection->Dispose();
  EXPECT_EQ(Failure(connection->SignOutAsync({})).first, "service is not bound");
}

TEST(ShareServiceAnswer, OnlyTheFirstFinishedStatusEndsIt) {
  int finished = 0;
  Connection::SignOutResult answer([&] { ++finished; });
  answer.SetStatus(0);
  EXPECT_EQ(finished, 0);
  answer.SetUid("u1");
  answer.SetStatus(2);
  answer.SetError("late");
  answer.SetStatus(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(answer.GetStatus(), SignOutStatus::Failed);
  EXPECT_EQ(answer.Error(), "late");
  EXPECT_THAT([] { Connection::CustomAuthTokenResult missing(std::function<void()>{}); },
              Fails<ArgumentNullError>("onFinished"));
}

}  // namespace
