/*
 * Runs a chain of screens from a page's request: it closes the centre, optionally waits for
 * sign-in, and then goes to the cash-out or back to the centre. ReadOptions turns a link or a
 * message into the same three options, and Run starts RunSequence and logs what it throws. Each
 * step depends on the one before: a cancelled sign-in or one that leaves a limited account ends
 * the chain. The centre and the controller are checked again after waits, as they may have gone
 * meanwhile.
 */
#include "messaging/notification_center/LaunchSequence.h"

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "cashout/CashOut.h"
#include "engine/Application.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "shell/navigation/UIController.h"

namespace {

using Visibility = UIController::Visibility;

// A view counts as closed as soon as it begins to hide.
const QList<Visibility> kClosed = {Visibility::Hiding, Visibility::NotVisible};

// Case and outer spaces do not matter: " TRUE " gives true, while "1", "yes" and an empty text
// give no value.
std::optional<bool> BooleanOf(const QString& text) {
  const QString word = text.trimmed().toLower();
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::optional<bool> Failed(const QString& name, const QString& valueText) {
  ULog::LogError("failed to parse '" + name + "' option from '" + valueText + "'");
  return std::nullopt;
}

}  // namespace

std::optional<bool> LaunchSequence::ParseOption(const QString& optionName, bool allowDefault, bool defaultValue,
                                                const DeepLinkInfo& source) {
  const auto value = source.TryGetValue(optionName);
  if (!value) {
    // The default stands in for a missing option only; a value that cannot be read still fails.
    if (allowDefault) return defaultValue;
    ULog::LogError("missing '" + optionName + "' option");
    return std::nullopt;
  }
  if (const auto parsed = BooleanOf(*value)) return parsed;
  return Failed(optionName, *value);
}

std::optional<bool> LaunchSequence::ParseOption(const QString& optionName, bool allowDefault, bool defaultValue,
                                                const Json& source) {
  const auto value = source.find(optionName.toStdString());
  if (value == source.end()) {
    if (allowDefault) return defaultValue;
    ULog::LogError("missing '" + optionName + "' option");
    return std::nullopt;
  }
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_string()) {
    const QString text = QString::fromStdString(value->get<std::string>());
    if (const auto parsed = BooleanOf(text)) return parsed;
    return Failed(optionName, text);
  }
  // Other kinds of JSON fail, including numbers and null: 1 is logged as '1' and not taken as
  // true.
  return Failed(optionName, QString::fromStdString(value->dump()));
}

// The sign-in option must be present and readable, or the whole request is dropped. The other two
// are optional: a missing one is false, and an unreadable one is logged and then also taken as
// false. So "auth" as "true" with "goToNc" as "maybe" signs in and does not reopen the centre.
template <class Source>
std::optional<LaunchSequence::Options> LaunchSequence::ReadOptions(const ULogPrefixer& log, const Source& source) {
  const auto auth = ParseOption(kLAUNCH_AUTH_FLOW_OPT, false, false, source);
  if (!auth) {
    log.LogError("failed to parse launch auth flow option");
    return std::nullopt;
  }
  return Options{.auth = *auth,
                 .openNc = ParseOption(kOPEN_NC_OPT, true, false, source).value_or(false),
                 .openCashOut = ParseOption(kCASH_OUT_OPT, true, false, source).value_or(false)};
}

Task<bool> LaunchSequence::HandleAction(DeepLinkInfo link, EventArgsPtr) {
  const ULogPrefixer log = ULogPrefixer::Get("LaunchSequence");
  const auto options = ReadOptions(log, link);
  if (!options) co_return true;
  // A link uses the current centre, while a page message uses the one in its arguments.
  co_return co_await Run(log, NotificationCenterManager::Instance(), *options);
}

Task<bool> LaunchSequence::HandleAction(QString, Json message, std::shared_ptr<const NotificationCenterArgs> args) {
  const ULogPrefixer log = ULogPrefixer::Get("LaunchSequence");
  const auto options = ReadOptions(log, message);
  if (!options) co_return true;
  co_return co_await Run(log, NotificationCenterOf(args), *options);
}

// The logger and the centre's pointer come by value, so the coroutine holds its own copies across
// its waits. A failure is logged here and the answer stays true.
Task<bool> LaunchSequence::Run(ULogPrefixer log, QPointer<NotificationCenterManager> nc, Options options) {
  const auto run = co_await RunSequence(log, nc, options.auth, options.openNc, options.openCashOut).Settled();
  if (!run.Succeeded()) log.Log(run.Failure(), "LaunchSequence", false, true);
  co_return true;
}

bool LaunchSequence::PreconditionCheck(const ULogPrefixer& logger, const NotificationCenterManager* nc) {
  if (!IsLive(nc)) {
    logger.LogError("NotificationCenter is missing");
    return false;
  }
  if (!SceneChecker::IsDashboardActive()) {
    logger.LogError("dashboard is not active");
    return false;
  }
  if (!UIController::Instance()) {
    logger.LogError("UIController is missing");
    return false;
  }
  return true;
}

// Only the sign-in option can change here; the other two pass through as they are.
void LaunchSequence::ValidateConfig(const ULogPrefixer&, bool& auth, bool&, bool&) {
  if (Auth::User().IsStandardAccount()) auth = false;
}

Task<> LaunchSequence::RunSequence(ULogPrefixer log, QPointer<NotificationCenterManager> nc, bool auth, bool openNc,
                                   bool openCashOut) {
  // Checked before the close, so that a sequence that cannot run leaves the centre open.
  if (!PreconditionCheck(log, nc)) co_return;
  ValidateConfig(log, auth, openNc, openCashOut);
  const CancellationToken exit = Application::ExitToken();
  co_await nc->Close();

  if (auth) {
    // Taken before the sign-in view is awaited, since the comparison afterwards is how a cancelled
    // sign-in is recognised.
    const Auth::UserSnapshot before = Auth::User().Snapshot();
    // Fetched again because the controller seen by PreconditionCheck may have gone while the
    // centre was closing.
    UIController* controller = UIController::Instance();
    if (!controller) co_return log.LogError("UIController is missing");
    co_await controller->WaitForViewStateAsync(UIController::View::Auth, true, exit, kClosed);
    if (Auth::User().IsSame(&before)) {
      log.LogWarning("user is still " + before.UncorrectedUserId + " so they cancelled the auth flow");
      co_return;
    }
    // A changed user is not enough: the new one must also have more than a limited account.
    // Without the sign-in step this is not checked.
    if (Auth::User().IsLimitedAccount()) {
      log.LogWarningQueued("user is still in a limited account after auth flow; cancelling");
      co_return;
    }
  }

  // The cash-out wins over the centre: with both options set, this branch returns and the centre
  // is not reopened.
  if (openCashOut) {
    log.Log("going to cash out");
    // Shared, since the listener may outlive this run's frame.
    const auto didCashOut = std::make_shared<bool>(false);
    const CancellationSource listening;
    // Subscribed before the view is awaited, so that a cash-out completed while it is open is
    // noticed. The subscription is tied to the token of "listening".
    CashOut::OnCashoutComplete.Subscribe(Owner(listening.Token()),
                                         [didCashOut, log](bool, const CashOut::CashoutPlatform&) {
                                           *didCashOut = true;
                                           log.Log("user completed cash out");
                                         });
    std::exception_ptr failure;
    if (UIController* controller = UIController::Instance()) {
      const auto waited =
          co_await controller->WaitForViewStateAsync(UIController::View::CashOut, true, exit, kClosed).Settled();
      // Kept for later, so that the listener is cancelled before the failure leaves this method.
      if (!waited.Succeeded()) failure = waited.Failure();
    }
    listening.Cancel();
    if (!*didCashOut) log.LogWarning("user did not complete cash out; cancelling");
    if (failure) std::rethrow_exception(failure);
    co_return;
  }

  // The centre may have been destroyed during the sign-in, so it is tested again before use.
  if (openNc && IsLive(nc)) {
    log.Log("going to notification center");
    co_await nc->NavigateToNotificationCenter(true, false, true, {}, std::nullopt, std::nullopt);
  }
  log.LogError("finished sequence");
}

#include "moc_LaunchSequence.cpp"
