// The catalogue: the whitelist's reading, the ordering and the selections, the sections of the wallet list, and what
// a return to the app means for them.
#include "cashout/lightning/LightningCashOut.h"

#include <QColor>

#include <algorithm>
#include <cmath>

#include "cashout/CashOut.h"
#include "cashout/CashOutUI.h"
#include "cashout/lightning/LightningCashOutSummary.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/TaskExtensions.h"
#include "messaging/links/OpenableUrl.h"
#include "platform/UrlOpener.h"
#include "ui/extensions/TransformExtensions.h"

namespace {

// The prefixed logger is made on the first call and then shared by the functions here.
const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<LightningCashOut>();
  return log;
}

/// The wallet's entry, or null when the whitelist does not name it. Throws for an entry that is no map.
const Json* EntryOf(const Json& whitelist, const QString& walletId) {
  // The result points into the whitelist itself, so it is valid only while the whitelist lives
  // unchanged. A whitelist that is no map names no wallet.
  if (!whitelist.is_object()) return nullptr;
  const auto found = whitelist.find(walletId.toStdString());
  if (found == whitelist.end()) return nullptr;
  if (!found->is_object()) throw InvalidCastError("the whitelist entry of " + walletId + " is no map");
  return &*found;
}

/// Any number, or a text of one, that fits 32 bits.
int OrderValueOf(const Json& order) {
  double value = 0;
  if (order.is_number()) {
    value = order.get<double>();
  } else if (order.is_string()) {
    bool isNumber = false;
    value = QString::fromStdString(order.get<std::string>()).trimmed().toDouble(&isNumber);
    if (!isNumber) throw FormatError("the order is no number");
  } else {
    throw InvalidCastError("the order is no number");
  }
  // Rounding comes before the range check, so the value that is checked is the one that is cast.
  // With the default rounding mode halves go to the even neighbour: 2.5 and "2.5" give 2, 3.5
  // gives 4.
  value = std::nearbyint(value);
  // The finite check is needed on its own, because NaN passes both comparisons. Casting NaN or a
  // number outside the range to int would be undefined.
  if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    throw OverflowError("the order does not fit 32 bits");
  }
  return static_cast<int>(value);
}

// Strict, unlike `PromotedOf`: a missing flag, or one that is no boolean, throws and so ends the
// selection in `GetRecommendedWallets`. Only a real true or false is an answer.
bool RecommendedOf(const Json& entry, const QString& walletId) {
  const auto found = entry.find("recommended");
  if (found == entry.end() || !found->is_boolean()) {
    throw KeyNotFoundError("the whitelist entry of " + walletId + " has no 'recommended'");
  }
  return found->get<bool>();
}

// Lenient: a missing flag or one of another type counts as not promoted, so the text "true" does
// not promote a wallet.
bool PromotedOf(const Json& entry) {
  const auto found = entry.find("promoted");
  return found != entry.end() && found->is_boolean() && found->get<bool>();
}

// A missing key and a value that is no text both give a null string, from which `ColourOf` in turn
// makes no colour.
QString TextOf(const Json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// All or nothing: one item that is no text drops the URLs read before it, so ["a", 5] gives an
// empty list. The errors are caught and logged here, so a bad list costs the wallet its URLs but
// not its promotion. A missing or null list is normal and is not logged.
QStringList UrlsOf(const Json& entry, const char* key, const QString& walletId) {
  const auto found = entry.find(key);
  if (found == entry.end() || found->is_null()) return {};
  try {
    if (!found->is_array()) throw InvalidCastError("not a list");
    QStringList urls;
    for (const Json& url : *found) {
      if (!url.is_string()) throw InvalidCastError("an item is no text");
      urls << QString::fromStdString(url.get<std::string>());
    }
    return urls;
  } catch (const Error& error) {
    Log().LogError("failed to retrieve " + QString(key) + " for " + walletId + ": " + error.Message());
    return {};
  }
}

/// "#RRGGBB", "#RRGGBBAA" (alpha last, as the web writes it) or a colour's name; none for anything else.
std::optional<QColor> ColourOf(const QString& text) {
  QString name = text.trimmed();
  // QColor reads eight digits with alpha first, so the last pair moves to the front: "#11223344"
  // becomes "#44112233", which is red 11, green 22, blue 33 and alpha 44.
  if (name.startsWith('#') && name.size() == 9) name = '#' + name.mid(7, 2) + name.mid(1, 6);
  // QColor would also take other lengths, such as "#RGB"; here they count as no colour.
  if (name.startsWith('#') && name.size() != 7 && name.size() != 9) return std::nullopt;
  const QColor colour = QColor::fromString(name);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

// Wallets are compared by ID, not by address. Entries whose wallet was destroyed are null by now
// and are passed over, and a null wallet is in no list.
bool Contains(const QList<QPointer<LightningWallet>>& wallets, const LightningWallet* wallet) {
  return wallet &&
         std::ranges::any_of(wallets, [&](const auto& other) { return other && other->WalletID == wallet->WalletID; });
}

/// Moved to the end of its parent, so the sections follow each other in the order they are built.
void MoveToEnd(QQuickItem* item) {
  QQuickItem* parent = item ? item->parentItem() : nullptr;
  if (!parent) return;
  const QList<QQuickItem*> siblings = parent->childItems();
  // An item that is already last stays put, since an item cannot be stacked after itself.
  if (siblings.last() != item) item->stackAfter(siblings.last());
}

}  // namespace

/// The rows that the sections built, which later sections leave out.
struct LightningCashOut::Sections {
  QList<QPointer<LightningWallet>> installed;
  QList<QPointer<LightningWallet>> recommended;
};

// The whitelist.

QList<LightningWallet*> LightningCashOut::GetOrderedWallets(const Json& whitelist) const {
  // Walks the app's own wallets and looks each one up in the whitelist, so a whitelist entry for a
  // wallet the app does not have is ignored, and a wallet without an entry is left out.
  if (!lightningConfig) return {};
  struct Ordered {
    LightningWallet* wallet;
    int order;
    qsizetype place;
  };
  std::vector<Ordered> ordered;
  for (LightningWallet* wallet : lightningConfig->SupportedWallets()) {
    // This lookup stands outside the try below: an entry that is no map ends the whole reading
    // with an exception, while an unreadable order costs the wallet only its order.
    const Json* entry = EntryOf(whitelist, wallet->WalletID);
    if (!entry) continue;
    // A wallet whose order is missing or unreadable keeps 0, which puts it before the positive
    // orders and after the negative ones.
    int order = 0;
    if (const auto found = entry->find("order"); found != entry->end()) {
      try {
        order = OrderValueOf(*found);
      } catch (...) {
        Log().Log(std::current_exception(), "GetOrderedWallets", false, true);
      }
    }
    // The place is the wallet's index among those kept so far. The sort is not stable by itself,
    // so the place has to break ties. With A at 2, B without an order and C at 2, the keys are
    // (2,0), (0,1) and (2,2), and the result is B, A, C.
    ordered.push_back({wallet, order, static_cast<qsizetype>(ordered.size())});
  }
  // Ties keep the order of the app's list.
  std::ranges::sort(ordered, [](const Ordered& a, const Ordered& b) {
    return std::tie(a.order, a.place) < std::tie(b.order, b.place);
  });
  QList<LightningWallet*> wallets;
  for (const Ordered& entry : ordered) wallets << entry.wallet;
  return wallets;
}

// The common filter behind the supported, recommended and promoted lists. A wallet must be in
// `lightningConfig`, in the whitelist and, by ID, in `walletConfig`; then the selector decides. An
// empty optional leaves the wallet out, and any contained value, even false, keeps it. The order
// is that of `GetOrderedWallets`. Without a `walletConfig` nothing is selected.
template <class T>
std::vector<std::pair<LightningWallet*, T>> LightningCashOut::SelectMatchingWallets(
    const Json& whitelist, const std::function<std::optional<T>(LightningWallet&, const Json&)>& selector,
    bool includePseudoWallets) const {
  const QList<LightningWallet*> known = walletConfig ? walletConfig->SupportedWallets() : QList<LightningWallet*>();
  std::vector<std::pair<LightningWallet*, T>> selected;
  for (LightningWallet* wallet : GetOrderedWallets(whitelist)) {
    const bool isKnown =
        std::ranges::any_of(known, [&](const auto* other) { return other->WalletID == wallet->WalletID; });
    if (!isKnown || (!includePseudoWallets && wallet->IsPseudoWallet())) continue;
    // The entry cannot be null here, since `GetOrderedWallets` returns only wallets that the
    // whitelist names. The selector runs after the filters, so it does not see, or throw for, the
    // entry of a wallet that was filtered out.
    if (auto value = selector(*wallet, *EntryOf(whitelist, wallet->WalletID))) selected.emplace_back(wallet, *value);
  }
  return selected;
}

// Takes all that pass the common filter except pseudo wallets.
QList<LightningWallet*> LightningCashOut::SupportedWalletsOf(const Json& whitelist) const {
  QList<LightningWallet*> wallets;
  const auto all =
      SelectMatchingWallets<bool>(whitelist, [](LightningWallet&, const Json&) { return std::optional(true); }, false);
  for (const auto& [wallet, included] : all) wallets << wallet;
  return wallets;
}

// Pseudo wallets are let through here, so `BuildRecommendedSection` has to skip them itself. The
// flag is returned as an empty optional when false, because a contained false would still select
// the wallet.
QList<LightningWallet*> LightningCashOut::GetRecommendedWallets(const Json& whitelist) const {
  QList<LightningWallet*> wallets;
  const auto recommended = SelectMatchingWallets<bool>(
      whitelist,
      [](LightningWallet& wallet, const Json& entry) {
        return RecommendedOf(entry, wallet.WalletID) ? std::optional(true) : std::nullopt;
      },
      true);
  for (const auto& [wallet, included] : recommended) wallets << wallet;
  return wallets;
}

// Turns the promotion fields of the whitelist into records that the list and the offer details
// read. Texts, colour and URLs are optional: if they are missing or malformed, the wallet is still
// promoted, just without them.
std::vector<PromotedWallet> LightningCashOut::GetPromotedWallets(const Json& whitelist) const {
  std::vector<PromotedWallet> promoted;
  const auto selected = SelectMatchingWallets<PromotedWallet>(
      whitelist,
      [](LightningWallet& wallet, const Json& entry) -> std::optional<PromotedWallet> {
        if (!PromotedOf(entry)) return std::nullopt;
        const QString& id = wallet.WalletID;
        return PromotedWallet(&wallet, TextOf(entry, "promoOfferText"),
                              ColourOf(TextOf(entry, "promoOfferTextBgColor")), UrlsOf(entry, "promoBannerUrls", id),
                              UrlsOf(entry, "promoDetailUrls", id), UrlsOf(entry, "promoCashoutUrls", id));
      },
      true);
  promoted.reserve(selected.size());
  for (const auto& [wallet, record] : selected) promoted.push_back(record);
  return promoted;
}

// Answers from the lists that `Setup` stored, without reading the whitelist again. The two parts
// of the answer are independent: a wallet can be recommended without being promoted, and the other
// way round.
LightningCashOut::Promotion LightningCashOut::IsPromotedWallet(const LightningWallet* wallet) const {
  if (_supportedWallets.isEmpty()) {
    Log().LogError(
        "IsPromotedWallet called with no supported wallets. This method can only be called if Setup was used to "
        "initialize the LightningCashOut. Use the other IsPromotedWallet method");
    return {};
  }
  if (!wallet) return {};
  Promotion promotion;
  const auto promoted = std::ranges::find_if(
      _promotedWallets, [&](const PromotedWallet& record) { return record.Wallet()->WalletID == wallet->WalletID; });
  if (promoted != _promotedWallets.end()) promotion.promoted = *promoted;
  promotion.recommended = Contains(_recommendedWallets, wallet);
  return promotion;
}

// The same answer as `IsPromotedWallet`, but worked out from the given whitelist on each call, so
// it needs no `Setup`. It repeats both selections, which includes their exceptions for malformed
// entries. An unknown ID gives neither a promotion nor a recommendation.
LightningCashOut::Promotion LightningCashOut::IsPromotedWalletNoAssumeSetup(const QString& walletId,
                                                                            const Json& whitelist) const {
  Promotion promotion;
  for (const PromotedWallet& record : GetPromotedWallets(whitelist)) {
    if (record.Wallet()->WalletID != walletId) continue;
    promotion.promoted = record;
    break;
  }
  const QList<LightningWallet*> recommended = GetRecommendedWallets(whitelist);
  promotion.recommended =
      std::ranges::any_of(recommended, [&](const LightningWallet* wallet) { return wallet->WalletID == walletId; });
  return promotion;
}

// Set-up and teardown.

void LightningCashOut::Setup(const Json& whitelist, std::shared_ptr<UserRewardConfig> urc) {
  // Replaces all three wallet lists, so it can be called again with another whitelist. `RebuildUI`
  // must come last, because the sections read these lists and `IsPromotedWallet` refuses to answer
  // while the supported list is empty.
  Log().Log(Format("Setting up lightning cash out with {0} wallets", whitelist.is_object() ? whitelist.size() : 0));
  _listenForInstalledWallets = true;
  if (cashOutSummary) cashOutSummary->Hide();
  _supportedWallets.clear();
  for (LightningWallet* wallet : SupportedWalletsOf(whitelist)) _supportedWallets << wallet;
  _recommendedWallets.clear();
  for (LightningWallet* wallet : GetRecommendedWallets(whitelist)) _recommendedWallets << wallet;
  _promotedWallets = GetPromotedWallets(whitelist);
  _userRewardConfig = std::move(urc);
  if (cashOutAnimator) cashOutAnimator->SetBool(kLightningFlag, true);
  SetIsSetUp(true);
  RebuildUI();
}

void LightningCashOut::Teardown() {
  _supportedWallets.clear();
  _userRewardConfig.reset();
  // From here on a return to the app no longer rebuilds the wallet list, until the next `Setup`.
  _listenForInstalledWallets = false;
  _selectedWallet.clear();
  if (cashOutAnimator) cashOutAnimator->SetBool(kLightningFlag, false);
  SetIsSetUp(false);
}

void LightningCashOut::OnDisable() {
  Teardown();
}

void LightningCashOut::SetIsSetUp(bool isSetUp) {
  // The signal is sent only when the value changes, so a second `Setup` in a row rebuilds the list
  // without notifying the bindings.
  if (std::exchange(_isSetUp, isSetUp) != isSetUp) emit isSetUpChanged();
}

void LightningCashOut::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  // Reading the flag also clears it, so one handover to a wallet restarts the view once. The
  // restart takes precedence over rebuilding the list.
  if (std::exchange(_listenForWithdraw, false)) {
    // A wallet had the link: the view shows what the server says of the cash-out now.
    RestartCashOutView();
  } else if (_listenForInstalledWallets) {
    // A wallet installed from the store moves to its section.
    RebuildUI();
  }
}

void LightningCashOut::RestartCashOutView() {
  TaskExtensions::FireAndForget(RestartCashOutViewAsync());
}

Task<> LightningCashOut::RestartCashOutViewAsync() {
  // A claim or a cancel changed the balance on the server: the view sets itself up with the fresh one, or, when it
  // cannot be had, with what it has.
  if (UserDataManager::IsCreated()) co_await UserDataManager::Instance()->UpdateUserRewardConfig(true).Settled();
  // The pending screen gives way to the claimed or cancelled one.
  if (cashOutScript) cashOutScript->StartOver();
}

// The wallet list.

void LightningCashOut::RebuildUI() {
  // The rows are made anew on each run, while the section headings are kept and only moved and
  // shown or hidden.
  TransformExtensions::DestroyDynamicChildren(walletListContainer);
  // The order of the calls matters, as later sections leave out what earlier ones recorded. Say B
  // is installed, C is recommended and D is neither: B goes under installed, and C and D both
  // under supported, because recommendations are made only when nothing is installed. Without B, C
  // goes under recommended and D under supported.
  Sections built;
  BuildPromotedSection(built);
  BuildInstalledSection(built);
  BuildRecommendedSection(built);
  BuildSupportedSection(built);
  BuildPseudoSection();
}

void LightningCashOut::BuildPromotedSection(Sections&) {
  if (_promotedWallets.empty()) return SceneObject::SetActive(promotionTitleLabel, false);
  // Shown again, when it was hidden by a visit without promoted wallets.
  MoveToEnd(promotionTitleLabel);
  SceneObject::SetActive(promotionTitleLabel, true);
  for (const PromotedWallet& promoted : _promotedWallets) {
    LightningWallet* wallet = promoted.Wallet();
    if (!wallet) continue;
    const bool installed = wallet->IsInstalled();
    const bool recommended = Contains(_recommendedWallets, wallet);
    // An installed wallet can be chosen at once; one that is not leads to its store page. The same
    // action is also handed to the promotion's detail view.
    const auto primary = installed ? ChooseAction(wallet) : StoreClickAction(wallet, true, recommended);
    BuildWalletOptionDisplay(*wallet, {.Context = "Promoted",
                                       .Wallet = wallet,
                                       .PrimaryCallback = primary,
                                       .PrimaryText = installed ? QString() : QString("GET"),
                                       .BannerUrls = promoted.BannerUrls(),
                                       .Shine = true,
                                       .PromoText = promoted.PromoOfferText(),
                                       .PromoTextBgColor = promoted.PromoOfferTextBgColor(),
                                       .PromoCallback = CreatePromoOfferDetailAction(promoted, primary)});
  }
}

void LightningCashOut::BuildInstalledSection(Sections& built) {
  MoveToEnd(installedWalletHeader);
  for (const auto& wallet : _supportedWallets) {
    // Promoted wallets have their row above already. They are not recorded as installed either, so
    // a player whose only installed wallet is a promoted one still gets recommendations.
    if (!wallet || wallet->IsPseudoWallet() || IsPromotedWallet(wallet).IsPromoted() || !wallet->IsInstalled())
      continue;
    BuildWalletOptionDisplay(*wallet,
                             {.Context = "Installed", .Wallet = wallet, .PrimaryCallback = ChooseAction(wallet)});
    built.installed << wallet;
  }
  SceneObject::SetActive(installedWalletHeader, !built.installed.isEmpty());
}

void LightningCashOut::BuildRecommendedSection(Sections& built) {
  const bool noneInstalled = built.installed.isEmpty();
  MoveToEnd(recommendedWalletHeader);
  MoveToEnd(recommendedWalletBodyText);
  if (noneInstalled) {
    for (const auto& wallet : _recommendedWallets) {
      // The pseudo check has to precede `IsPromotedWallet`: a pseudo wallet can be recommended
      // while the supported list is empty, and the call would then log an error. Any other
      // recommended wallet passed the same filter as the supported ones.
      if (!wallet || wallet->IsPseudoWallet() || IsPromotedWallet(wallet).IsPromoted() || wallet->IsInstalled()) {
        continue;
      }
      BuildWalletOptionDisplay(*wallet, {.Context = "Recommended",
                                         .Wallet = wallet,
                                         .PrimaryCallback = StoreClickAction(wallet, false, true),
                                         .PrimaryText = "DOWNLOAD"});
      built.recommended << wallet;
    }
  }
  SceneObject::SetActive(recommendedWalletHeader, noneInstalled && !built.recommended.isEmpty());
  SceneObject::SetActive(recommendedWalletBodyText, noneInstalled);
}

void LightningCashOut::BuildSupportedSection(Sections& built) {
  MoveToEnd(supportedWalletHeader);
  bool any = false;
  for (const auto& wallet : _supportedWallets) {
    if (!wallet || Contains(built.installed, wallet) || Contains(built.recommended, wallet)) continue;
    const Promotion promotion = IsPromotedWallet(wallet);
    if (promotion.IsPromoted() || wallet->IsInstalled()) continue;
    // The recommended flag goes along for the analytics: a recommended wallet lands here when
    // another wallet is installed, and its store click is still reported as recommended.
    BuildWalletOptionDisplay(*wallet, {.Context = "Supported",
                                       .Wallet = wallet,
                                       .PrimaryCallback = StoreClickAction(wallet, false, promotion.recommended),
                                       .PrimaryText = "DOWNLOAD"});
    any = true;
  }
  SceneObject::SetActive(supportedWalletHeader, any);
}

void LightningCashOut::BuildPseudoSection() {
  MoveToEnd(advancedWalletHeader);
  // The manual invoice row does not depend on the whitelist or on an installed app. It needs only
  // the wallet object, and its button chooses that wallet directly.
  if (!manualInvoiceWallet) return;
  BuildWalletOptionDisplay(*manualInvoiceWallet, {.Context = "Pseudo",
                                                  .Wallet = manualInvoiceWallet,
                                                  .PrimaryCallback = ChooseAction(manualInvoiceWallet),
                                                  .PrimaryText = "GENERATE"});
}

void LightningCashOut::BuildWalletOptionDisplay(LightningWallet& wallet,
                                                const LightningWalletOptionDisplay::Config& row) {
  Log().Log("Building wallet option display for: " + wallet.DisplayName);
  if (!wallet.DisplayTemplate || !walletListContainer) return;
  // The item is appended to the container, which places it below the heading that was just moved
  // to the end. The tag marks it as a row made at run time, as opposed to the lasting headings.
  QQuickItem* item = Resources::Instantiate(wallet.DisplayTemplate, walletListContainer,
                                            [](QQuickItem& made) { SceneObject::SetTag(&made, "Dynamic"); });
  if (auto* display = Find::On<LightningWalletOptionDisplay>(item)) display->Setup(row);
}

std::function<void()> LightningCashOut::ChooseAction(LightningWallet* wallet) {
  // The row keeps this callback, so it holds weak pointers: once the view or the wallet is
  // destroyed, a click does nothing.
  const QPointer<LightningCashOut> self = this;
  const QPointer<LightningWallet> chosen = wallet;
  return [self, chosen] {
    if (self && chosen) self->OnWalletSelected(chosen);
  };
}

std::function<void()> LightningCashOut::StoreClickAction(LightningWallet* wallet, bool promoted, bool recommended) {
  const QPointer<LightningWallet> target = wallet;
  return [target, promoted, recommended] {
    if (!target) return;
    // The click is reported before the address is checked, so it counts even when the store page
    // cannot be opened.
    AnalyticsEvents::SendLnWalletStoreClick(target->ForAnalytics(), promoted, recommended);
    const QUrl store(target->StoreUrl());
    if (!OpenableUrl::IsOpenable(store))
      return Log().LogError("the store page of " + target->WalletID + " cannot be opened");
    UrlOpener::Get().OpenUrl(store);
  };
}

#include "moc_LightningCashOut.cpp"
