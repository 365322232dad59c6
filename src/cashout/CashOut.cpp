// The set-up of the view, the platform and currency buttons, the payout e-mail and the redeem request.
#include "cashout/CashOut.h"

#include <QRegularExpression>

#include "accounts/country/CountrySelector.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "cashout/CashOutProgressUI.h"
#include "cashout/CashOutUI.h"
#include "cashout/Currency.h"
#include "cashout/Platform.h"
#include "cashout/lightning/LightningCashOut.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/views/UIMessages.h"
#include "framework/helpers/Formatting.h"
#include "framework/logging/ULog.h"
#include "framework/tasks/TaskExtensions.h"
#include "shell/alerts/Alert.h"
#include "shell/sound/SoundEffects.h"
#include "ui/text/RichText.h"

namespace {

void SetText(QQuickItem* label, const QString& text) {
  if (label) label->setProperty("text", text);
}

QString TextAt(const Json& map, const QString& key) {
  if (!map.is_object()) return {};
  const auto found = map.find(key.toStdString());
  return found != map.end() && found->is_string() ? found->get<QString>() : QString();
}

const Json& MapAt(const Json& map, const QString& key) {
  const auto found = map.find(key.toStdString());
  if (found == map.end() || !found->is_object()) throw InvalidCastError("'" + key + "' is no map");
  return *found;
}

AbstractButton* ButtonOf(QQuickItem* row) {
  auto* button = qobject_cast<AbstractButton*>(row);
  if (!button) throw InvalidOperationError("a button template of the cash-out view is no button");
  return button;
}

}  // namespace

const ULogPrefixer& CashOut::Log() {
  static const auto log = ULogPrefixer::Get<CashOut>();
  return log;
}

// Life of the view.

void CashOut::OnCreate() {
  SingleInstance::OnCreate();
}

void CashOut::OnEnable() {
  // Each visit counts down again: leaving through the back button ended only the visit before.
  IsComplete = false;
  ListenWhileEnabled(CashOutUI::OnConfirmCashout, &CashOut::StartRedeem);
  ListenWhileEnabled(LightningCashOut::OnLightningCashout, &CashOut::StartRedeem);
  ListenWhileEnabled(CountrySelector::OnCountrySubmitted, &CashOut::StartRedeem);
  ListenWhileEnabled(CashOutUI::OnNewAccount, &CashOut::NewAccount);
  ListenWhileEnabled(CashOutUI::OnOwnAccount, &CashOut::OwnAccount);
  ListenWhileEnabled(CashOutUI::OnResetAuth, &CashOut::ResetAuth);
  ListenWhileEnabled(CashOutUI::OnVerified, &CashOut::HandleCashoutCreatedAction);
  ListenWhileEnabled(UserDataManager::UserRewardConfigUpdated, &CashOut::ShowBalance);
}

void CashOut::OnUpdate() {
  if (CountdownRuns()) UpdateNextCashoutTimer();
}

void CashOut::OnDisable() {
  _isRedeeming = false;
}

void CashOut::ToggleLoading(bool isShown) {
  SceneObject::SetActive(Loading, isShown);
}

// Set-up.

void CashOut::RefreshUI() {
  TaskExtensions::FireAndForget(SetupUI());
}

void CashOut::StartOver() {
  if (!cashOutUI) return RefreshUI();
  // The screens keep the flags of the screen they show: only a restart lets them show another.
  cashOutUI->ResetAnimator(true);
  cashOutUI->StartRoutine(cashOutUI->WaitAndShow());
}

void CashOut::ResetAuth() {
  // A guest's configuration is never loaded: the sign-in gate stands in front of it.
  if (Auth::User().IsLimitedAccount()) return Log().Log("the view starts over for a guest; nothing is loaded");
  TaskExtensions::FireAndForget(ResetAuthAsync());
}

Task<> CashOut::ResetAuthAsync() {
  ToggleLoading(true);
  // A failed first fetch is not the end of the visit: the set-up fetches again and tells the player if that fails too.
  const auto first = co_await InitCashoutData().Settled();
  if (first.IsCancelled()) co_return;
  if (!first.Succeeded()) Log().Log(first.Failure(), "ResetAuth", false, true);
  co_await SetupUI();
}

Task<> CashOut::SetupUI() {
  const auto setup = co_await SetupUISteps().Settled();
  if (setup.Succeeded() || setup.IsCancelled()) co_return;
  Log().Log(setup.Failure(), "SetupUI", false, true);
  ToggleLoading(false);
  Alert::SomethingWentWrong("Cash Out Unavailable", "We could not load your cash out details. Please try again later.",
                            Alert::kDEFAULT_OKAY_BUTTON,
                            {this,
                             [this] {
                               if (cashOutUI) cashOutUI->ToDashboardScene();
                             }})
      .Show();
}

Task<> CashOut::SetupUISteps() {
  ToggleLoading(true);
  userRewardConfig = co_await UserDataManager::Instance()->GetUserRewardConfig(false);
  if (Auth::User().IsLimitedAccount()) {
    Log().LogWarning("a guest has no cash-out data; the sign-in comes first");
    ToggleLoading(false);
    co_return;
  }
  co_await InitCashoutData();
  SetUpPlatformsUI();
  SetText(ErrorText, {});
  WriteBalance();
  ToggleLoading(false);
}

void CashOut::ShowBalance(std::shared_ptr<UserRewardConfig> config) {
  // A cash-out takes the balance: the screens that follow it show what the server has left, not what it had.
  if (!config || !IsReady || Auth::User().IsLimitedAccount()) return;
  userRewardConfig = std::move(config);
  WriteBalance();
}

void CashOut::WriteBalance() {
  SetText(PointsAmount, Formatting::FormatZorvoPoints(std::max(0, Balance())));
  // The value in Keltrum is the balance's too; another currency shows only its name.
  if (!CurrentCurrency || CurrentCurrency->name == kKeltrum) ShowDefaultValue();
}

int CashOut::Balance() const {
  return userRewardConfig ? userRewardConfig->ZorvoPoints() : 0;
}

void CashOut::ShowDefaultValue() {
  SetText(TopLabel, "VALUE");
  const QString value = userRewardConfig ? userRewardConfig->ZorvoPointsQRVValue().value_or("0") : QString("0");
  SetText(KeltrumAmount, value + " QRV");
  SetText(BottomLabel, "KELTRUM");
}

Task<> CashOut::InitCashoutData() {
  const auto config = co_await UserDataManager::Instance()->UpdateUserCashoutConfig();
  if (!config) {
    // An earlier configuration may be stale or another player's: the view offers nothing from it.
    ForgetCashoutData();
    throw InvalidOperationError("no cash-out configuration could be loaded");
  }
  userCashoutConfig = config;
  _lastCashOut = config->LastCashOut().value_or(LastCashOut::Empty());
  OnMinimumPoints.Raise(config->MinRequiredPoints(), Balance());
  ExchangeRate = config->ExchangeRate();
  KeltrumExchangeRate = config->KeltrumExchangeRate();
  Platforms = config->Platforms();
  Currencies = config->Currencies();
  SupportedWallets = config->LightningWalletWhiteList();
  if (!config->IsCashoutAvailable()) {
    const QString code = config->ErrorCode().value_or("");
    Log().Log(Format("IsCashoutAvailable: {0}, ErrorCode: {1}", false, code));
    HandleCashoutUnavailableCodeResult(code);
  }
  IsReady = true;
}

// The platform buttons.

std::vector<CashOut::CashoutPlatform> CashOut::PlatformsOf(const Json& platforms) {
  std::vector<CashoutPlatform> all;
  if (!platforms.is_object()) return all;
  for (const auto& [key, entry] : platforms.items()) {
    if (!entry.is_object()) throw InvalidCastError("the platform '" + QString::fromStdString(key) + "' is no map");
    all.push_back({TextAt(entry, "name")});
  }
  return all;
}

QString CashOut::PlatformLabel(const QString& platformName) {
  return platformName.compare("coinbase", Qt::CaseInsensitive) == 0 ? platformName.toLower() : platformName;
}

void CashOut::SetUpPlatformsUI() {
  platforms = PlatformsOf(Platforms);
  platformKeys.clear();
  for (const auto& [key, entry] : Platforms.items()) platformKeys.push_back(QString::fromStdString(key));
  if (!PlatformContainer || !PlatformTemplate) return;
  // The buttons of an earlier visit are used again, each for the platform at its place now, so that a list that
  // grew or changed shows every platform once.
  QList<QQuickItem*> buttons = SceneObject::ChildrenOf(PlatformContainer);
  while (buttons.size() < static_cast<qsizetype>(platforms.size())) {
    buttons << Resources::Instantiate(PlatformTemplate, PlatformContainer);
  }
  for (qsizetype index = 0; index < buttons.size(); ++index) {
    QQuickItem* row = buttons[index];
    if (index >= static_cast<qsizetype>(platforms.size())) {
      SceneObject::Destroy(row);
      continue;
    }
    const CashoutPlatform platform = platforms[static_cast<size_t>(index)];
    if (auto* label = Find::On<Platform>(row)) label->SetPlatformName(PlatformLabel(platform.name));
    row->setObjectName("Platform " + platform.name);
    AbstractButton* button = ButtonOf(row);
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, [this, platform] { OnPlatformChosen(platform); });
  }
}

void CashOut::ForgetCashoutData() {
  userCashoutConfig = nullptr;
  _lastCashOut = LastCashOut::Empty();
  ExchangeRate = 0;
  KeltrumExchangeRate = 0;
  Platforms = Json();
  Currencies = Json();
  SupportedWallets = Json();
  platformKeys.clear();
  platforms.clear();
  currencyKeys.clear();
  currencies.clear();
  for (QQuickItem* container : {PlatformContainer.data(), CurrencyContainer.data()}) {
    if (!container) continue;
    for (QQuickItem* row : SceneObject::ChildrenOf(container)) SceneObject::Destroy(row);
  }
}

std::vector<CashOut::CashoutCurrency> CashOut::CurrenciesOf(const QString& platformName, const Json& platforms,
                                                            const Json& currencies) {
  if (!platforms.is_object()) throw InvalidCastError("the platforms are no map");
  const Json& entry = MapAt(platforms, platformName.toLower());
  const auto keys = entry.find("currencies");
  if (keys == entry.end() || !keys->is_array()) {
    throw KeyNotFoundError("the platform '" + platformName + "' has no list of currencies");
  }
  std::vector<CashoutCurrency> offered;
  for (const Json& key : *keys) {
    const Json& currency = MapAt(currencies, key.get<QString>().toLower());
    offered.push_back({TextAt(currency, "name"), TextAt(currency, "symbol")});
  }
  return offered;
}

void CashOut::OnPlatformChosen(const CashoutPlatform& platform) {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  CurrentPlatform = platform;
  SetText(CurrencySelectionTitle, platform.name);
  const QString lastEmail = LastEmailOn(platform.name);
  if (lastEmail.isEmpty()) {
    // The e-mail form comes whatever the sign-in address is; only a usable one is proposed.
    OnCashoutBefore.Raise(false, platform);
    const QString own = Auth::User().Email();
    SetEmailField(IsMailAddress(own) ? GetUserEmail(own) : QString());
  } else {
    OnCashoutBefore.Raise(true, platform);
    SetEmailField(GetUserEmail(lastEmail));
  }
  if (CurrencyContainer) {
    for (QQuickItem* row : SceneObject::ChildrenOf(CurrencyContainer)) SceneObject::Destroy(row);
  }
  currencies = CurrenciesOf(platform.name, Platforms, Currencies);
  currencyKeys.clear();
  for (const Json& key : MapAt(Platforms, platform.name.toLower())["currencies"])
    currencyKeys.push_back(key.get<QString>());
  for (const CashoutCurrency& currency : currencies) {
    if (CurrencyContainer && CurrencyTemplate) {
      QQuickItem* row = Resources::Instantiate(CurrencyTemplate, CurrencyContainer);
      row->setObjectName("Currency " + currency.name);
      if (auto* labels = Find::On<Currency>(row)) {
        labels->SetCurrencyName(currency.name);
        labels->SetCurrencySymbol(currency.symbol);
      }
      ButtonOf(row)->Clicked.Subscribe(this, [this, currency] { OnCurrencyChosen(currency); });
    }
    if (CurrencySelectionAnimator) CurrencySelectionAnimator->SetTrigger(OpenCurrency);
  }
  SetProgress(&CashOutProgressUI::SetChooseCurrency);
}

void CashOut::OnCurrencyChosen(const CashoutCurrency& currency) {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  if (!CurrentPlatform) return Log().LogError("a currency was chosen before a platform");
  SetCashoutDetails(currency, *CurrentPlatform);
  if (CurrencySelectionAnimator) {
    CurrencySelectionAnimator->ResetTrigger(Return);
    CurrencySelectionAnimator->SetTrigger(NextPage);
  }
  if (BackToCurrencyScreen) {
    BackToCurrencyScreen->Clicked.Clear();
    BackToCurrencyScreen->setProperty("icon", backButtonSprite);
    BackToCurrencyScreen->Clicked.Subscribe(this, [this] {
      if (!CurrencySelectionAnimator) return;
      CurrencySelectionAnimator->ResetTrigger(NextPage);
      CurrencySelectionAnimator->SetTrigger(Return);
    });
  }
  SetProgress(&CashOutProgressUI::SetVerify);
}

void CashOut::SetCashoutDetails(const CashoutCurrency& currency, const CashoutPlatform& platform) {
  CurrentCurrency = currency;
  CurrentPlatform = platform;
  if (lightningCashOut) {
    if (platform.name == kLightning) {
      lightningCashOut->Setup(SupportedWallets, userRewardConfig);
    } else {
      lightningCashOut->Teardown();
    }
  }
  if (currency.name == kKeltrum) {
    ShowDefaultValue();
  } else {
    SetText(KeltrumAmount, currency.name.toUpper());
    SetText(TopLabel, "CONVERT TO");
    SetText(BottomLabel, "CONVERSION RATE MAY VARY");
  }
}

// The payout e-mail.

QString CashOut::GetUserEmail(const QString& email) {
  const QStringList parts = email.split('@');
  if (parts.size() < 2) {
    // The address itself stays out of the log, which analytics receives.
    Log().LogError("User's email has no @ symbol?");
    return {};
  }
  if (parts.last().compare(kPrivateRelayDomain, Qt::CaseInsensitive) == 0) return {};
  return email;
}

bool CashOut::IsMailAddress(const QString& email) {
  // A local part and a domain without blanks, brackets or separators; or such an address in angle brackets after a
  // display name.
  static const QString address =
      R"([^\s@<>()\[\],;:"]+@[^\s@<>()\[\],;:".](?:[^\s@<>()\[\],;:"]*[^\s@<>()\[\],;:".])?)";
  static const QRegularExpression bare("^" + address + "$");
  static const QRegularExpression named(R"(^[^<>@]*<)" + address + R"(>\s*$)");
  const QString trimmed = email.trimmed();
  return !trimmed.isEmpty() && (bare.match(trimmed).hasMatch() || named.match(trimmed).hasMatch());
}

bool CashOut::IsValidEmail(const QString& email) {
  if (IsMailAddress(email)) return true;
  if (!email.isEmpty()) Log().LogError("Invalid email address provided");
  SetText(ErrorText, "Please enter a valid " + PlatformOrNone().name + " email address.");
  return false;
}

QString CashOut::LastEmailOn(const QString& platformName) const {
  return userCashoutConfig ? TextAt(userCashoutConfig->LastCashoutEmails(), platformName.toLower()) : QString();
}

QString CashOut::EnteredEmail() const {
  // A phone's keyboard leaves a blank after a word it completed; the address is without it.
  return EmailInputField ? EmailInputField->property("text").toString().trimmed() : QString();
}

void CashOut::SetEmailField(const QString& email) {
  if (EmailInputField) EmailInputField->setProperty("text", email);
}

void CashOut::NewAccount() {
  const QString own = Auth::User().Email();
  if (IsMailAddress(own)) SetEmailField(own);
}

void CashOut::OwnAccount() {
  SetEmailField(CurrentPlatform ? LastEmailOn(CurrentPlatform->name) : QString());
}

void CashOut::OnSubmitButtonPressed() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  const QString email = EnteredEmail();
  const CashoutPlatform platform = PlatformOrNone();
  OnCashingOut.Raise(true, platform);
  if (!IsValidEmail(email)) return;
  const QString last = userCashoutConfig ? userCashoutConfig->LastWithdrawEmail().value_or("") : QString();
  if (last.isEmpty() || last == email) {
    OnValidEmail.Raise(true, platform);
    return;
  }
  Alert("Please Confirm Cash Out Email", {}, true)
      .SetStyledMessage(RichText::Format(
          "Old Email: <color=#00B5D0>{0}</color>\nNew Email: <color=#00B5D0>{1}</color> \n\nProceed?", last, email))
      .SetNegativeButton("NO")
      .SetPositiveButton("YES", this, [this] { StartRedeem(); })
      .Show();
}

void CashOut::OnBackButtonPressed() {
  SoundEffects::PlayIfPresent(&SoundEffects::uiButton1);
  IsComplete = true;
  ToggleLoading(true);
  UIMessages::Send("dashboard");
}

// The redeem request.

Json CashOut::RedeemRequest() const {
  Json request = {{"email", EnteredEmail().toLower()},
                  {"currency", CurrentCurrency ? CurrentCurrency->symbol : QString()},
                  {"transferVia", PlatformOrNone().name.toUpper()}};
  if (!lightningCashOut) return request;
  if (LightningWallet* wallet = lightningCashOut->SelectedLightningWallet()) {
    const auto flag = [](bool value) { return QString(value ? "True" : "False"); };
    const LightningCashOut::Promotion promotion = lightningCashOut->IsPromotedWallet(wallet);
    request["walletId"] = wallet->WalletID;
    request["recentlyInstalled"] = flag(wallet->IsRecentlyInstalled());
    request["promoted"] = flag(promotion.IsPromoted());
    request["recommended"] = flag(promotion.recommended);
  }
  return request;
}

void CashOut::StartRedeem() {
  // A second confirmation while the first request is out would ask the server twice for one cash-out.
  if (_isRedeeming) return Log().LogWarning("a cash-out request is under way already; this one is dropped");
  TaskExtensions::FireAndForget(RedeemLoyaltyPoints());
}

Task<> CashOut::RedeemLoyaltyPoints() {
  _isRedeeming = true;
  const auto done = qScopeGuard([this] { _isRedeeming = false; });
  ToggleLoading(true);
  const Json request = RedeemRequest();
  // The address stays out of the log, which analytics receives.
  Log().LogLong(Format("Attempting to cash out {0} via {1}", request.value("currency", QString()),
                       request.value("transferVia", QString())));
  const QString lastBefore = KnownCashOutID();
  Json data;
  bool failed = false;
  try {
    data = (co_await CloudFunctions::CallHttpsFunctionAsync(RedeemLoyaltyPointsFunc, std::make_shared<Json>(request)))
               .Data;
    if (!data.is_null() && !data.is_object()) throw InvalidCastError("the answer is no map");
  } catch (const CancelledError&) {
    throw;
  } catch (...) {
    Log().Log(std::current_exception(), "RedeemLoyaltyPoints", false, true);
    failed = true;
  }
  if (!failed) co_return HandleRedeemResult(data);
  if (co_await WasCreatedMeanwhile(lastBefore)) {
    Log().LogWarning("the answer to the cash-out request was lost, but the server made the cash-out");
    SetProgress(&CashOutProgressUI::SetCashOut);
    co_return HandleCashoutCreatedAction();
  }
  ShowCashoutFailed();
}

QString CashOut::KnownCashOutID() {
  const UserDataManager* data = UserDataManager::Instance();
  const auto config = data ? data->LastUserCashoutConfig() : nullptr;
  const auto last = config ? config->LastCashOut() : std::nullopt;
  return last ? last->CashOutID().value_or("") : QString();
}

Task<bool> CashOut::WasCreatedMeanwhile(QString lastBefore) {
  // A request whose answer was lost may still have reached the server. Saying that it failed would invite the player
  // to ask again for a cash-out that exists, so the server is asked what it has.
  const auto fetched = co_await UserDataManager::Instance()->UpdateUserCashoutConfig().Settled();
  if (!fetched.Succeeded() || !fetched.Result()) co_return false;
  const LastCashOut last = fetched.Result()->LastCashOut().value_or(LastCashOut::Empty());
  const QString status = last.Status().value_or("");
  const QString id = last.CashOutID().value_or("");
  co_return !id.isEmpty() && id != lastBefore && (status == "PENDING" || status == "PENDING_LIGHTNING");
}

void CashOut::ShowCashoutFailed() {
  ToggleLoading(false);
  Alert("Cashout Failed", "Oops..something went wrong on our end. Please try again.", true)
      .SetPositiveButton("Try Again")
      .Show();
}

CashOut::CashoutPlatform CashOut::PlatformOrNone() const {
  return CurrentPlatform.value_or(CashoutPlatform{});
}

void CashOut::SetProgress(void (CashOutProgressUI::*step)()) {
  if (progressUI) (progressUI->*step)();
}

#include "moc_CashOut.cpp"
