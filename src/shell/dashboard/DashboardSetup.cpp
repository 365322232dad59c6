// The setup pipeline: how the dashboard builds its screen from the player's server state.
#include "accounts/providers/CredentialHandler.h"
#include "backend/auth/IProxyUser.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/ULog.h"
#include "framework/scenes/SceneChecker.h"
#include "framework/tasks/ComponentExtensions.h"
#include "messaging/follow/FollowButtonManager.h"
#include "messaging/links/DeepLinkManager.h"
#include "messaging/notifications/GameNotifications.h"
#include "messaging/referral/DiscordVerificationLinkHandler.h"
#include "shell/dashboard/DashboardManager.h"
#include "shell/rating/RateHandler.h"

namespace {

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

}  // namespace

Task<> DashboardManager::FirstSetupUI() {
  const Auth::UserSnapshot user = Auth::User().Snapshot();
  const Task<> setup = co_await SetupUI().Settled();
  // Even after a failure: a later identity change or refresh is what lifts the loading screen then.
  SubscribeEvents();
  if (!setup.Succeeded() && Application::IsPlaying()) {
    ULog::Log(setup.Failure(), "DashboardManager:FirstSetupUI");
    if (Auth::User().IsSame(user)) {
      OfferToRetryFirstLoad();
    } else {
      // A sign-out during the recovery changed the player while nothing listened for it yet.
      OnUserIdentityChanged();
    }
  }
  GameNotifications::ProcessPendingLaunchDataFireAndForget();
}

Task<> DashboardManager::SetupUI() {
  _settingUpUI = true;
  ++_runningSetups;
  const Task<> pipeline = co_await SetupUIWithSDK().Settled();
  --_runningSetups;
  if (pipeline.Succeeded() && Application::IsPlaying()) {
    ULog::Log("DashboardManager: SetupUI is complete!");
    ShowLoadingScreen(false);
  }
  _settingUpUI = false;
  if (Application::IsPlaying()) {
    OnUIConfigured.Raise();
    DeepLinkManager::EnsureCreated();
  }
  // Whatever started it, a setup that fails while the loading screen is still up must not leave the player behind it;
  // before the events are subscribed, the first setup decides what comes next.
  if (!pipeline.Succeeded() && _hasSubscribed) OfferToRetryFirstLoad();
  pipeline.Result();
}

Task<> DashboardManager::SetupUIWithSDK() {
  for (;;) {
    const ScopedToken lifetime = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
    const CancellationToken token = lifetime.Token();
    const auto isStopped = [&token] { return token.IsCancelled() || !Application::IsPlaying(); };
    ULog::Log(Format("DashboardManager: SetupUI() config = {0}", _userRewardConfig != nullptr));
    ULog::Log("DashboardManager: Setting up UI for user...");
    const Auth::UserSnapshot user = Auth::User().Snapshot();

    co_await InitUserRewardData();
    if (isStopped()) co_return;
    if (Auth::User().IsAuthenticated()) {
      SetupAuth();
      co_await InitCashoutConfig();
    } else {
      SetupUnAuth();
    }
    if (isStopped()) co_return;
    SubmitKeptVerificationCode();
    ULog::Log("DashboardManager: Setting up cross promotion...");
    SetUpCrossPromotion();

    if (isStopped() || !SceneChecker::IsInDashboard() || Auth::User().IsSame(user)) co_return;
    ULog::LogWarning("DashboardManager: user changed during setup! old user: " + user.UncorrectedUserId +
                     ", new user: " + Auth::User().Snapshot().UncorrectedUserId);
    // Before the first setup has subscribed, no identity handler has cleared the old user's configuration.
    if (_userRewardConfig && !_userRewardConfig->IsForCurrentUser()) _userRewardConfig.reset();
  }
}

Task<> DashboardManager::InitUserRewardData() {
  Console::Log("DashboardHandler.InitUserRewardData()");
  if (!_userRewardConfig) {
    const auto fetch = co_await _userDataManager->GetUserRewardConfig(false, RecoveryHandler()).Settled();
    if (fetch.Succeeded()) {
      _userRewardConfig = fetch.Result();
    } else {
      ULog::LogError("Failed Fetch user reward data. " + MessageOf(fetch.Failure()));
    }
    if (!Application::IsPlaying()) co_return;
  }
  ShowAvatar(_userRewardConfig.get());
  if (!_userRewardConfig) {
    ULog::LogError("DashboardManager::InitUserRewardData: something went wrong fetching user reward data");
    throw InvalidOperationError("there is no user reward configuration to show");
  }
  ShowPartyPower();
  Console::Log("DashboardHandler: Party power notification");
  GameNotifications::Schedule(
      NotificationId::PartyPowerRefilled,
      QDateTime::fromMSecsSinceEpoch(_userRewardConfig->NextRewardPeriodResetAt(), Qt::UTC).toLocalTime());
  ShowMultiplier();
  ShowBalance();
}

void DashboardManager::ShowPartyPower() {
  const int power = _userRewardConfig->PartyPower();
  const int maximum = _userRewardConfig->MaxPartyPower();
  const QString total = Format("{0}/{1}", power, maximum);
  SetText(StaminaTotal, total);
  _partyPowerFill = maximum > 0 ? std::clamp(static_cast<double>(power) / maximum, 0.0, 1.0) : 0;
  emit partyPowerFillChanged();
  ULog::Log("DashboardHandler: Initialized party power to " + total);
}

void DashboardManager::ShowMultiplier() {
  const float multiplier = _userRewardConfig->Multiplier();
  if (multiplier == 1.0F) {
    ULog::Log("DashboardHandler: No Multiplier (1X)");
    return SceneObject::SetActive(Multiplier, false);
  }
  const QString formatted = _userRewardConfig->FormattedMultiplier();
  ULog::Log(Format("DashboardHandler: Multiplier is {0}x (visual {1}x)", multiplier, formatted));
  SetText(MultiplierAmount, formatted + "x");
  SceneObject::SetActive(Multiplier, true);
}

void DashboardManager::ShowBalance() {
  // While a follow reward waits to be announced, the dashboard shows the balance from before it, from which the follow
  // feature counts up to the new one. Without the feature, and for a reward of 0, the balance is shown.
  if (!ShowFollowReward(_userRewardConfig))
    SetText(LoyaltyPointsTotal, Formatting::FormatZorvoPoints(_userRewardConfig->ZorvoPoints()));
}

bool DashboardManager::ShowFollowReward(const std::shared_ptr<UserRewardConfig>& config) {
  auto* follow = FollowButtonManager::Instance();
  if (!follow || !config || !FollowButtonManager::HasRewardToAnnounce(*config)) return false;
  // A reward granted on another device left no balance behind here: the count starts below the reward then.
  const int before = Preferences::GetInt(FollowButtonManager::kCurrentPointsPref,
                                         config->ZorvoPoints() - config->NotifyRewardFollowZorvoReward());
  Console::Log("DashboardHandler: Delay point change");
  Console::Log(Format("DashboardHandler: Current Zorvo Points = {0}", before));
  SetText(LoyaltyPointsTotal, Formatting::FormatZorvoPoints(before));
  follow->SetCurrentNumber(before);
  // Away on the network's page, the reward waits for the player's return, whose refresh brings it here again.
  if (Application::HasFocus()) {
    follow->SetShowReward(true);
    Console::Log("FollowButtonManager: showReward = true");
    follow->CheckForReward(config);
  }
  return true;
}

void DashboardManager::SetUpFollowFeature() {
  auto* follow = FollowButtonManager::Instance();
  if (!follow) return Console::Error("DashboardManager: FollowButtonManager.Instance is null!");
  if (!Auth::User().IsAuthenticated()) return;
  // The configuration that this set-up shows, rather than a fetch of its own.
  follow->SetUpPoints(_userRewardConfig);
  follow->CheckForReward(_userRewardConfig);
  if (!follow->LockButton()) follow->CheckForMedia(_userRewardConfig);
}

void DashboardManager::ShowAvatar(const UserRewardConfig* config) {
  if (!settingsButtonAvatar) return;
  try {
    settingsButtonAvatar->InitializeFromProfile(config ? config->Profile().get() : nullptr, true);
  } catch (...) {
    ULog::Log(std::current_exception(), "DashboardManager/ShowAvatar", false, true);
    settingsButtonAvatar->InitializeUnavailable({}, nullptr);
  }
}

void DashboardManager::SetupAuth() {
  Console::Log("DashboardHandler.SetupAuth()");
  if (!_userRewardConfig) ULog::LogError("DashMan:SetupAuth: userRewardConfig not set");
  ConfigurePlayButton();
  SceneObject::SetActive(LoyaltyPoints, true);

  // A guest sees the cash-out buttons only with enough points, which it cannot know before the first fetch.
  const auto cached = _userDataManager->GetUserRewardConfigCachedValue();
  const bool showsCashOut =
      !Auth::User().IsLimitedAccount() ||
      (cached && userCashoutConfig && cached->ZorvoPoints() >= userCashoutConfig->MinRequiredPoints());
  SceneObject::SetActive(CashOutButtonContainer, showsCashOut);
  SceneObject::SetActive(SignedOutButtonContainer, !showsCashOut);

  ULog::Log("DashboardManager: Checking for rate dialog conditions...");
  RateHandler::PossiblyPromptForRating(RateHandler::RateContext::DashboardAuth);
  ULog::Log("DashboardManager: Checking for User...");
  if (!Auth::User().IsLimitedAccount()) {
    ULog::Log("DashboardManager: Setting last email signed in with...");
    CredentialHandler::SetLastEmailSignedIn(Auth::User().Email());
  }
  SceneObject::SetActive(StaminaBar, true);
  ULog::Log("DashboardManager: Setting up follow feature...");
  SetUpFollowFeature();
}

void DashboardManager::SetupUnAuth() {
  Console::Log("DashboardHandler.SetupUnAuth()");
  if (!_userRewardConfig) ULog::LogError("DashMan:SetupUnAuth: userRewardConfig not set");
  ConfigurePlayButton();
  SceneObject::SetActive(LoyaltyPoints, false);
  SceneObject::SetActive(CashOutButtonContainer, false);
  SceneObject::SetActive(SignedOutButtonContainer, true);
  SceneObject::SetActive(StaminaBar, false);
  SetUpFollowFeature();
}

void DashboardManager::SetUpCrossPromotion() {
  SceneObject::SetActive(CrossPromotionPanel, true);
  if (zorvoGamesHandler) zorvoGamesHandler->Initialize();
}

Task<> DashboardManager::InitCashoutConfig() {
  ULog::Log("DashboardManager: Fetching user cash out config...");
  const Auth::UserSnapshot requester = Auth::User().Snapshot();
  const auto fetch = co_await _userDataManager->UpdateUserCashoutConfig().Settled();
  // A sign-in during the fetch drops the answer, which is no fault: the setup runs again for the new player.
  if (fetch.IsCancelled() || !Auth::User().IsSame(requester)) {
    ULog::LogWarning("DashboardManager: User cash out config fetch was cancelled.");
    co_return;
  }
  userCashoutConfig = fetch.Succeeded() ? fetch.Result() : nullptr;
  if (!userCashoutConfig) {
    const QString reason = fetch.Failed() ? MessageOf(fetch.Failure()) : "there is no cash out config";
    ULog::LogError("DashboardManager: Error fetching user cash out config: " + reason);
    co_return;
  }
  ULog::Log("DashboardManager: Toggling cash out button based on cash out config...");
  ToggleCashOutAvailability(*userCashoutConfig);
}

void DashboardManager::SubmitKeptVerificationCode() {
  // A code that failed, or that came while a guest was signed in, is tried again at each setup; a link that still
  // waits for a standard account submits its own.
  const QString code = Preferences::GetString(DiscordVerificationLinkHandler::kDISCORD_VERIFICATION_PREF);
  if (code.isEmpty() || DiscordVerificationLinkHandler::WaitingToVerify) return;
  DiscordVerificationLinkHandler::SubmitPromoCode(code);
}
