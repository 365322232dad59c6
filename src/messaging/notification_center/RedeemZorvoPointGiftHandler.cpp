/*
 * Redeems a gift of points on the server and lets a window show the outcome. Both HandleAction
 * overloads extract the gift id and wait for RedeemGift, which closes the centre, creates the
 * window and runs Redeem. Redeem reads the balance before the call and, after a success, once
 * more, and passes both to HandleResponse, which fills the window or shows an alert whose button
 * ends it. RedeemGift then waits for the window to go and reopens the centre if it was visible
 * before and the gift was not redeemed.
 */
#include "messaging/notification_center/RedeemZorvoPointGiftHandler.h"

#include "backend/functions/CloudFunctions.h"
#include "data/models/AnswerMap.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Console.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/PageActionWindow.h"
#include "messaging/notification_center/RedeemZorvoPointGiftWindow.h"
#include "shell/alerts/Alert.h"

namespace {

using Code = RedeemZorvoPointGiftHandler::ServerResponseCode;
using GiftWindow = PageActionWindow<RedeemZorvoPointGiftWindow, &RedeemZorvoPointGiftWindow::CloseAndDestroy>;

/// What a test gift adds to a known balance, and the balance it shows without one.
constexpr qint32 kTestGiftPoints = 12345;
constexpr qint32 kTestGiftBalanceWithoutPrevious = 24690;
constexpr double kTestGiftWaitSeconds = 0.5;

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<RedeemZorvoPointGiftHandler>();
  return log;
}

// Nothing means that there is no configuration, which differs from a balance of 0: the window
// shows no amount unless both balances are known.
std::optional<qint32> PointsOf(const std::shared_ptr<UserRewardConfig>& config) {
  return config ? std::optional<qint32>(config->ZorvoPoints()) : std::nullopt;
}

}  // namespace

RedeemZorvoPointGiftHandler::RedeemGiftResult RedeemZorvoPointGiftHandler::RedeemGiftResponse::ParseResultFrom(
    const Json& data) const {
  const AnswerMap answer(data);
  RedeemGiftResult result{.PointsRedeemed = answer.Lenient<int>("zorvoPoints")};
  // Left unset when the server sends none, so that SetComplete falls back to the window's default
  // duration.
  if (answer.Has("duration")) result.Duration = answer.Lenient<float>("duration");
  return result;
}

Task<bool> RedeemZorvoPointGiftHandler::HandleAction(DeepLinkInfo link, EventArgsPtr args) {
  const std::optional<QString> id = link.TryGetValue(kGIFT_KEY);
  if (!id || id->isEmpty()) {
    Log().LogError(Format("deep link '{0}' is not valid for this command", link.ToLogString()));
    co_return true;
  }
  co_await RedeemGift(*id, NotificationCenterOf(args));
  co_return true;
}

Task<bool> RedeemZorvoPointGiftHandler::HandleAction(QString, Json message,
                                                     std::shared_ptr<const NotificationCenterArgs> args) {
  const auto id = message.find(kGIFT_KEY);
  if (id == message.end() || !id->is_string()) {
    Log().LogError("missing valid giftId key");
    co_return true;
  }
  co_await RedeemGift(id->get<QString>(), NotificationCenterOf(args));
  co_return true;
}

Task<> RedeemZorvoPointGiftHandler::RedeemGift(QString giftId, QPointer<NotificationCenterManager> nc) {
  ThreadDetect::ThrowIfNotMainThread();
  bool reopen = false;
  std::optional<Task<>> closing;
  if (nc) {
    // Noted before Close, after which the centre may no longer count as visible.
    reopen = nc->IsNotificationCenterVisible();
    closing = nc->Close();
  }
  Log().Log("attempting to redeem gift with '" + giftId + "'");
  const GiftWindow window(windowTemplate);

  // Settled keeps an exception as a value, so a failed call still reaches the alert and the wait
  // for the window.
  const auto redemption = co_await Redeem(giftId, window.Get()).Settled();
  if (redemption.Succeeded()) {
    // An expired or already redeemed gift is no failure here: Redeem ends with false, and reopen
    // stays as it was.
    if (redemption.Result()) reopen = false;
  } else {
    window.ShowFailure(redemption.Failure(), "RedeemGift");
  }
  co_await window.UntilGone();

  // A centre that has gone meanwhile counts as none, whatever the redemption's outcome.
  if (nc && reopen) {
    Log().LogVerbose("reopening nc");
    // The centre must have finished closing before it is opened again, and it may be destroyed
    // during this wait, hence the second check.
    if (closing) co_await closing->Settled();
    if (nc) nc->OnNotificationCenterButtonPressed();
  } else {
    Log().LogVerbose(nc ? "redemption was successful, don't reopen nc" : "redemption wasn't through nc");
  }
}

Task<bool> RedeemZorvoPointGiftHandler::Redeem(QString giftId, QPointer<RedeemZorvoPointGiftWindow> window) {
  UserDataManager* data = UserDataManager::Instance();
  // The old balance has to be read before the call, since afterwards it would already contain the
  // gift.
  const std::optional<qint32> previous = PointsOf(co_await data->GetUserRewardConfig(false));
  std::shared_ptr<IResponse> response;
  if (giftId == kTestGift) {
    Console::Error("faking redeem for testing");
    response = std::make_shared<SuccessResponse>();
    co_await Tasks::Delay(kTestGiftWaitSeconds);
  } else {
    response = co_await CloudFunctions::CallHttpsFunctionAsync<RedeemGiftResponse>(
        kREDEEM_GIFT_FUNC, std::make_shared<Json>(Json{{kGIFT_KEY, giftId}}));
  }
  std::optional<qint32> current;
  // After a refusal the new balance stays unset; HandleResponse reads it only for a redeemed gift.
  if (response->Success()) current = PointsOf(co_await data->GetUserRewardConfig(true));
  HandleResponse(response, window, previous, current);
  co_return response->Success();
}

void RedeemZorvoPointGiftHandler::HandleResponse(const std::shared_ptr<IResponse>& response,
                                                 RedeemZorvoPointGiftWindow* window,
                                                 std::optional<qint32> previousPoints,
                                                 std::optional<qint32> newPoints) {
  const QPointer<RedeemZorvoPointGiftWindow> guarded = window;
  switch (response->ResponseCode()) {
    case Code::Redeemed: {
      ULog::LogEvent("redeemed_zorvo_pts_gift");
      if (std::dynamic_pointer_cast<SuccessResponse>(response)) {
        // The test gift never reaches the server, so a new balance is made up: 100 points before
        // give 12445 after.
        newPoints = previousPoints ? *previousPoints + kTestGiftPoints : kTestGiftBalanceWithoutPrevious;
      }
      if (window) window->SetComplete(previousPoints, newPoints, response->Result().Duration);
      return;
    }
    case Code::Expired:
    case Code::AlreadyRedeemed:
      Log().LogError(Format("failed to redeem zorvo gift: {0}", response->ResponseCode()));
      // The button ends the window, and that lets RedeemGift go on past its wait.
      Alert(
          "Error",
          response->ResponseCode() == Code::Expired ? "Your gift has expired!" : "You have already redeemed this gift",
          true)
          .SetPositiveButton("Okay", GiftWindow::EndOf(guarded))
          .Show();
      return;
  }
  // Reached for a code outside the enum, such as 3, for the switch has no default.
  Log().LogError(Format("unrecognized response: {0}", static_cast<int>(response->ResponseCode())));
  Alert::SomethingWentWrong(GiftWindow::EndOf(guarded)).Show();
}

#include "moc_RedeemZorvoPointGiftHandler.cpp"
