/*
 * Turns on a multiplier by sending its id, taken from a link or a page message, to a cloud
 * function. Both forms of HandleAction lead to ActivateMultiplier, which opens the window, has
 * Activate close the centre and call the server, and then waits until the window is gone.
 * HandleResponse turns the answer's code into a filled window or an alert. The window travels as a
 * QPointer because it can disappear while a step is waiting.
 */
#include "messaging/notification_center/ActivateMultiplierHandler.h"

#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/models/AnswerMap.h"
#include "data/user_data/UserDataManager.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"
#include "messaging/notification_center/ActivateMultiplierWindow.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "messaging/notification_center/PageActionWindow.h"
#include "shell/alerts/Alert.h"

namespace {

using Code = ActivateMultiplierHandler::ServerResponseCode;
using MultiplierWindow = PageActionWindow<ActivateMultiplierWindow, &ActivateMultiplierWindow::OnDismissAnimationEvent>;

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<ActivateMultiplierHandler>();
  return log;
}

void ShowRefusal(const QString& message, const QPointer<ActivateMultiplierWindow>& window) {
  // The alert's button carries the window's end, so ActivateMultiplier goes on waiting in
  // UntilGone until the window has gone.
  Alert("Error", message, true).SetPositiveButton("Okay", MultiplierWindow::EndOf(window)).Show();
}

}  // namespace

// Reads the multiplier without letting its absence spoil the answer: a missing or null
// "multiplierValue" gives an empty result, and HandleResponse then falls back to the player's
// reward configuration.
ActivateMultiplierHandler::MultiplierActivationResult
ActivateMultiplierHandler::ActivateMultiplierResponse::ParseResultFrom(const Json& data) const {
  const AnswerMap answer(data);
  const Json* value = answer.Find("multiplierValue");
  if (!value || value->is_null()) return {};
  // A text that is no number leaves the multiplier to the configuration; a value of another kind is a broken answer.
  try {
    return {answer.Lenient<float>("multiplierValue")};
  } catch (const FormatError&) {
    return {};
  }
}

Task<bool> ActivateMultiplierHandler::HandleAction(DeepLinkInfo link, EventArgsPtr args) {
  const std::optional<QString> id = link.TryGetValue("multiplierId");
  if (!id || id->isEmpty()) {
    Log().LogError(Format("deep link '{0}' is not valid for this command", link.ToLogString()));
    // True here means that the link was taken, not that a multiplier was activated.
    co_return true;
  }
  co_await ActivateMultiplier(*id, NotificationCenterOf(args));
  co_return true;
}

Task<bool> ActivateMultiplierHandler::HandleAction(QString, Json message,
                                                   std::shared_ptr<const NotificationCenterArgs> args) {
  const auto id = message.find("multiplierId");
  if (id == message.end() || !id->is_string()) {
    Log().LogError("missing valid multiplierId key");
    co_return true;
  }
  co_await ActivateMultiplier(id->get<QString>(), NotificationCenterOf(args));
  co_return true;
}

Task<> ActivateMultiplierHandler::ActivateMultiplier(QString multiplierId, QPointer<NotificationCenterManager> nc) {
  ThreadDetect::ThrowIfNotMainThread();
  Log().Log("attempting to activate multiplier with '" + multiplierId + "'");
  const MultiplierWindow window(windowTemplate);
  const bool wasVisible = nc && nc->IsNotificationCenterVisible();

  // Settled holds a failure as a value instead of throwing it, so the window can show it and is
  // still awaited below.
  const auto activation = co_await Activate(multiplierId, nc, wasVisible, window.Get()).Settled();
  if (!activation.Succeeded()) window.ShowFailure(activation.Failure(), "ActivateMultiplier");
  co_await window.UntilGone();
}

Task<> ActivateMultiplierHandler::Activate(QString multiplierId, QPointer<NotificationCenterManager> nc,
                                           bool wasVisible, QPointer<ActivateMultiplierWindow> window) {
  // The close and the call run at once; a failed close counts as a failed activation.
  Task<> closing = wasVisible && nc ? nc->Close() : Tasks::Completed();
  auto call = CloudFunctions::CallHttpsFunctionAsync<ActivateMultiplierResponse>(
      kACTIVATE_MULTIPLIER_FUNC, std::make_shared<Json>(Json{{"multiplierId", multiplierId}}));
  // The close is awaited without throwing, so that the call already under way is awaited too. Its
  // failure is rethrown only afterwards, and the answer is then not handled even if the server
  // activated the multiplier. If the call itself throws, that exception leaves first and a failed
  // close goes unreported.
  const auto closed = co_await closing.Settled();
  std::shared_ptr<IResponse> response = co_await call;
  if (!closed.Succeeded()) std::rethrow_exception(closed.Failure());
  co_await HandleResponse(std::move(response), window);
}

// Works from the response code alone. Failures while reading the user or the configuration pass
// through Activate to ActivateMultiplier, which shows them in the window although the server has
// already answered Activated.
Task<> ActivateMultiplierHandler::HandleResponse(std::shared_ptr<IResponse> response,
                                                 QPointer<ActivateMultiplierWindow> window) {
  switch (response->ResponseCode()) {
    case Code::Activated: {
      ULog::LogEvent("dl_activated_multiplier", "source", QString("msgcenter"));
      const QString uid = co_await Auth::CurrentUser().GetUidAsync();
      const auto config = co_await UserDataManager::Instance()->GetUserRewardConfig(true);
      const std::optional<float> answered = response->Result().Multiplier;
      // The server's own value comes first: an answer of 3 with a configuration of 2 shows 3, and
      // no answer shows 2. With neither, the empty value makes the window hide its text.
      const std::optional<float> shown = answered ? answered
                                         : config ? std::optional(config->Multiplier())
                                                  : std::nullopt;
      // The log takes its number from the configuration, or "1" without one, so it can differ from
      // the value shown.
      Log().Log((config ? config->FormattedMultiplier() : QString("1")) + "x multiplier activated for " + uid);
      // The window may have been destroyed during the two waits above.
      if (window) {
        window->SetMultiplier(shown);
        window->SetActivationComplete();
      }
      co_return;
    }
    case Code::Expired:
      Log().LogError("couldn't activate multiplier: expired");
      ShowRefusal("This multiplier has expired!", window);
      co_return;
    case Code::AlreadyActivated:
      Log().LogError("couldn't activate multiplier: already activated");
      ShowRefusal("This multiplier has already been activated!", window);
      co_return;
    // Takes Unknown and whatever other code has no case above.
    default:
      Log().LogError(Format("couldn't activate multiplier: result '{0}' not handled", response->ResponseCode()));
      Alert::SomethingWentWrong(MultiplierWindow::EndOf(window)).Show();
      co_return;
  }
}

#include "moc_ActivateMultiplierHandler.cpp"
