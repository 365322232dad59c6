/*
 * Checks the Lightning wallet list: the order and sections of its rows, the promotions, and how a
 * link is handed to a wallet. The fixture builds a small scene with three wallet apps and a manual
 * invoice, and puts fakes in place of the package manager and the clipboard. A test sets what the
 * fakes should report, calls Setup or a wallet directly, and reads back the visible rows, the
 * links that were started or the console lines. The fakes are read at each call, so a test can
 * change the installed apps halfway through.
 */
#include <set>

#include "cashout/lightning/LightningCashOut.h"
#include "cashout/lightning/LightningPromotedWalletOfferPopupDisplay.h"
#include "engine/scene/Find.h"
#include "platform/Clipboard.h"
#include "platform/PackageManager.h"
#include "support/Driver.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Serves as the link in the wallet tests and as the text that they search for in the console,
// where it must not appear.
constexpr auto kLink =
    "LNURL1DP68GURN8GHJ7MRWW4EXCTNXD9SHG6NPVCHXXMMD9AKXUATJDSKHQCTE8AEK2UMND9HKU0TPXQCRQVPSXQCRQVPSXQCRQ";

/// The phone's installed apps, and the links that they took.
class FakePackageManager final : public PackageManager {
 public:
  // Does nothing when started: in this fake a non-null intent just stands for an installed app.
  class Intent final : public LaunchIntent {
   public:
    void Start() override {}
  };

  std::unique_ptr<LaunchIntent> GetLaunchIntentForPackage(const QString& packageName) override {
    return installed.contains(packageName) ? std::make_unique<Intent>() : nullptr;
  }

  // The refusal is thrown before the link is recorded, so started holds only links that an app
  // took. Prefixes are compared with the start of the link, as "alpha:" is with "alpha:LNURL...".
  void StartViewActivity(const QString& link, const QString& packageName) override {
    for (const QString& prefix : refusedPrefixes) {
      // The message names the prefix and not the link. A message with the link in it could reach
      // the console and spoil the search for it there.
      if (link.startsWith(prefix)) throw Error("no app takes " + prefix + " links");
    }
    started.emplace_back(link, packageName);
  }

  std::set<QString> installed;
  QStringList refusedPrefixes;
  // Pairs of the full link, prefix included, and the package that received it, in the order of the
  // calls.
  std::vector<std::pair<QString, QString>> started;
};

class FakeClipboard final : public Clipboard {
 public:
  void SetText(const QString& value) override {
    // Throws before the assignment, so a refused text leaves the earlier one in place.
    if (refuses) throw Error("the clipboard is locked");
    text = value;
  }

  bool refuses = false;
  QString text;
};

/// Three wallet apps and the manual invoice, in a list with its section headers.
constexpr auto kCatalogue = R"(
  Item {
    width: 440
    height: 900
    LightningWalletsConfig {
      id: wallets
      property Component row: Component { LightningWalletRow {} }
      LightningWallet { walletID: "a"; displayName: "Alpha"; bundleId: "app.alpha"; urlSchemes: ["alpha:", "lightning:"]; displayTemplate: wallets.row; pendingTemplate: wallets.row; summaryTemplate: wallets.row }
      LightningWallet { walletID: "b"; displayName: "Beta"; bundleId: "app.beta"; urlSchemes: ["lightning:"]; displayTemplate: wallets.row }
      LightningWallet { walletID: "c"; displayName: "Gamma"; bundleId: "app.gamma"; urlSchemes: ["lightning:"]; displayTemplate: wallets.row }
      ManualInvoiceWallet { id: manual; walletID: "manual"; displayName: "Manual"; displayTemplate: wallets.row }
    }
    Column {
      id: list
      width: parent.width
      Item { id: promoted; objectName: "Promoted Header"; width: 10; height: 10 }
      Item { id: installed; objectName: "Installed Header"; width: 10; height: 10 }
      Item { id: recommended; objectName: "Recommended Header"; width: 10; height: 10 }
      Item { id: body; objectName: "Recommended Body"; width: 10; height: 10 }
      Item { id: supported; objectName: "Supported Header"; width: 10; height: 10 }
      Item { id: advanced; objectName: "Advanced Header"; width: 10; height: 10 }
    }
    LightningCashOut {
      lightningConfig: wallets
      walletConfig: wallets
      manualInvoiceWallet: manual
      walletListContainer: list
      promotionTitleLabel: promoted
      installedWalletHeader: installed
      recommendedWalletHeader: recommended
      recommendedWalletBodyText: body
      supportedWalletHeader: supported
      advancedWalletHeader: advanced
    }
  })";

// Holds the scene and both fakes for one test. The fakes are declared before the Driver and
// therefore destroyed after it, so the app does not outlive the objects it was given.
class LightningCatalogue : public testing::Test {
 protected:
  LightningCatalogue() {
    app.Start(Driver::kEmptyScene);
    // The real services are remembered before Install replaces them, and the fakes are in place
    // before the scene is built, so that wallets created with it already find them.
    _realPackages = &PackageManager::Get();
    _realClipboard = &Clipboard::Get();
    PackageManager::Install(&packages);
    Clipboard::Install(&clipboard);
    root = app.Instantiate(kCatalogue);
    lightning = Find::InChildren<LightningCashOut>(root);
  }

  // Puts the real services back before the members are destroyed, since the installed pointers
  // would otherwise point to fakes that are gone.
  ~LightningCatalogue() override {
    PackageManager::Install(_realPackages);
    Clipboard::Install(_realClipboard);
  }

  // Throws for an unknown id instead of returning null, so a mistyped id ends the test with a
  // clear message.
  LightningWallet& Wallet(const QString& id) const {
    for (LightningWallet* wallet : lightning->walletConfig->SupportedWallets()) {
      if (wallet->WalletID == id) return *wallet;
    }
    throw Error("no wallet " + id);
  }

  /// The shown headers and rows, top to bottom, a row with the text of its button when it shows one.
  QStringList Shown() {
    // One frame passes before the list is read, so that changes which take effect with the next
    // frame are included.
    app.Step();
    QStringList shown;
    for (QQuickItem* item : lightning->walletListContainer->childItems()) {
      // A section header without rows is hidden and stays in the container, so visibility decides
      // what counts as shown.
      if (!item->isVisible()) continue;
      QString entry = item->objectName();
      // Headers carry no option display and keep their plain name. A wallet row with a visible
      // button becomes, for example, "Recommended - Beta [DOWNLOAD]", and without one "Installed -
      // Beta".
      if (auto* display = Find::On<LightningWalletOptionDisplay>(item);
          display && display->primaryButton && display->primaryButton->isVisible()) {
        entry += " [" + display->primaryButton->Text() + "]";
      }
      shown << entry;
    }
    return shown;
  }

  QStringList WalletIds(const QList<LightningWallet*>& wallets) const {
    QStringList ids;
    for (const LightningWallet* wallet : wallets) ids << wallet->WalletID;
    return ids;
  }

  // Looks for the text anywhere in a line, among the console lines of this test's Driver, so a
  // match may stem from an earlier step of the same test.
  bool Logged(const QString& text) const { return !app.ConsoleLines().filter(text).empty(); }

  FakePackageManager packages;
  FakeClipboard clipboard;
  Driver app;
  QQuickItem* root = nullptr;
  LightningCashOut* lightning = nullptr;

 private:
  PackageManager* _realPackages = nullptr;
  Clipboard* _realClipboard = nullptr;
};

/// Alpha promoted with an offer, Beta and Gamma recommended.
const Json kWhitelist = Json::parse(R"({
  "a": {"order": 1, "recommended": true, "promoted": true, "promoOfferText": "+500 sats",
        "promoDetailUrls": ["http://localhost/detail.png"], "promoBannerUrls": ["http://localhost/banner.png"]},
  "b": {"order": 2, "recommended": true},
  "c": {"order": 3, "recommended": true}
})");

TEST_F(LightningCatalogue, TheWhitelistOrdersTheWalletsThatTheAppKnows) {
  // In the last case "soon" and 1e12 both count as 0, while the text "-1" is read as a number. The
  // orders are then a 0, b 0 and c -1, which gives c first and leaves a before b, as in the app's
  // own order.
  const struct {
    const char* why;
    const char* whitelist;
    QStringList ids;
  } cases[] = {
      {"ascending order, a missing order counts 0",
       R"({"a": {"order": 2}, "b": {}, "c": {"order": 1}})",
       {"b", "c", "a"}},
      {"ties keep the app's order", R"({"c": {"order": 1}, "b": {"order": 1}, "a": {"order": 1}})", {"a", "b", "c"}},
      {"a wallet the app does not know is ignored", R"({"zz": {"order": -1}, "b": {}})", {"b"}},
      {"an unreadable order counts 0",
       R"({"a": {"order": "soon"}, "b": {"order": 1e12}, "c": {"order": "-1"}})",
       {"c", "a", "b"}},
  };
  for (const auto& [why, whitelist, ids] : cases) {
    EXPECT_EQ(WalletIds(lightning->GetOrderedWallets(Json::parse(whitelist))), ids) << why;
  }
  EXPECT_TRUE(Logged("GetOrderedWallets"));
}

TEST_F(LightningCatalogue, TheSectionsFollowWhatIsInstalled) {
  // One installed wallet, promoted or not, removes the recommended section, and the wallets that
  // are not installed move to the supported one. A button is shown for wallets still to be fetched
  // and for the manual invoice, not for installed wallets.
  const struct {
    const char* why;
    std::set<QString> installed;
    QStringList shown;
  } cases[] = {
      {"nothing installed: the recommended wallets, nothing more to support",
       {},
       {"Promoted Header", "Promoted - Alpha [GET]", "Recommended Header", "Recommended Body",
        "Recommended - Beta [DOWNLOAD]", "Recommended - Gamma [DOWNLOAD]", "Advanced Header",
        "Pseudo - Manual [GENERATE]"}},
      {"one installed: no recommended section, the others under supported",
       {"app.beta"},
       {"Promoted Header", "Promoted - Alpha [GET]", "Installed Header", "Installed - Beta", "Supported Header",
        "Supported - Gamma [DOWNLOAD]", "Advanced Header", "Pseudo - Manual [GENERATE]"}},
      {"an installed promoted wallet stays in its section, to be chosen by its row",
       {"app.alpha", "app.gamma"},
       {"Promoted Header", "Promoted - Alpha", "Installed Header", "Installed - Gamma", "Supported Header",
        "Supported - Beta [DOWNLOAD]", "Advanced Header", "Pseudo - Manual [GENERATE]"}},
  };
  for (const auto& [why, installed, shown] : cases) {
    // The installed apps must be set before Setup, which sorts the wallets by them. The cases
    // share one list, so each also checks that the rows of the case before are gone.
    packages.installed = installed;
    lightning->Setup(kWhitelist, nullptr);
    EXPECT_THAT(Shown(), ElementsAreArray(shown)) << why;
  }
}

TEST_F(LightningCatalogue, ThePromotedHeaderComesBackWithPromotedWallets) {
  // Names a single wallet that is neither promoted nor recommended, so the promoted section has
  // nothing to show.
  const Json plain = Json::parse(R"({"b": {"recommended": false}})");
  lightning->Setup(kWhitelist, nullptr);
  // value(0) gives an empty string for an empty list, so a missing list fails the comparison
  // instead of stopping the run.
  EXPECT_EQ(Shown().value(0), "Promoted Header");
  lightning->Setup(plain, nullptr);
  EXPECT_THAT(Shown(), Not(testing::Contains("Promoted Header")));
  EXPECT_EQ(Shown().last(), "Pseudo - Manual [GENERATE]") << "the manual invoice is always last";
  lightning->Setup(kWhitelist, nullptr);
  EXPECT_EQ(Shown().value(0), "Promoted Header");
}

TEST_F(LightningCatalogue, AWalletSeenMissingAndThenInstalledIsRecentlyInstalled) {
  packages.installed = {"app.alpha"};
  // These two calls are the first probes, and their results are remembered. Beta is seen missing
  // here, which is what makes it recently installed once it appears; Alpha was there from the
  // start.
  EXPECT_TRUE(Wallet("a").IsInstalled());
  EXPECT_FALSE(Wallet("b").IsInstalled());
  packages.installed = {"app.alpha", "app.beta"};
  EXPECT_TRUE(Wallet("b").IsRecentlyInstalled());
  EXPECT_FALSE(Wallet("a").IsRecentlyInstalled()) << "installed at the first probe";
  packages.installed = {};
  // Both conditions are needed: seen missing once, and installed at the moment of the call. The
  // first one survives a removal, so Beta counts again as soon as it is back.
  EXPECT_FALSE(Wallet("b").IsRecentlyInstalled()) << "not installed now";
  packages.installed = {"app.beta"};
  EXPECT_TRUE(Wallet("b").IsRecentlyInstalled()) << "the state lasts the run";
  EXPECT_FALSE(lightning->manualInvoiceWallet->IsRecentlyInstalled());
  EXPECT_EQ(lightning->manualInvoiceWallet->StoreUrl(), "No Url: PseudoWallet manual");
  EXPECT_EQ(Wallet("b").StoreUrl(), "market://details?id=app.beta");
}

TEST_F(LightningCatalogue, AWhitelistEntryWithoutItsRecommendationOrNoMapStopsTheSetUp) {
  lightning->Setup(kWhitelist, nullptr);
  const QStringList before = Shown();
  // The first entry lacks "recommended", the second is a text instead of a map. GetOrderedWallets
  // accepts an entry without a recommendation, as the ordering test shows, but Setup throws.
  for (const char* broken : {R"({"a": {"order": 1}})", R"({"a": "yes"})"}) {
    EXPECT_THROW(lightning->Setup(Json::parse(broken), nullptr), Error) << broken;
    // The error has to come before the old rows are touched, so the player keeps a complete list.
    EXPECT_EQ(Shown(), before) << "the list is not rebuilt";
  }
}

TEST_F(LightningCatalogue, PromotionsReadTheirOfferAndAreAnsweredWithOrWithoutSetUp) {
  // Mixes readable and unreadable values: a banner list with a number in it, a text that is no
  // colour, and a "promoted" that is not a boolean.
  const Json whitelist = Json::parse(R"({
    "a": {"recommended": false, "promoted": true, "promoOfferTextBgColor": "#ff5f9e80",
          "promoBannerUrls": ["http://localhost/a.png", 3], "promoCashoutUrls": ["http://localhost/c.png"]},
    "b": {"recommended": true, "promoted": true, "promoOfferTextBgColor": "not a colour"},
    "c": {"recommended": true, "promoted": "yes"}
  })");
  // IsPromotedWallet answers from the last Setup. Before one it reports no promotion and logs it,
  // while IsPromotedWalletNoAssumeSetup reads the whitelist that it is given.
  EXPECT_FALSE(lightning->IsPromotedWallet(&Wallet("a")).IsPromoted());
  EXPECT_TRUE(Logged("IsPromotedWallet called with no supported wallets"));

  const auto a = lightning->IsPromotedWalletNoAssumeSetup("a", whitelist);
  // FAIL leaves the test at once, which protects the dereferences below from an empty promotion.
  if (!a.promoted) FAIL() << "a is promoted";
  // The text is read as red, green, blue, alpha. Qt's own reading of eight digits puts alpha first
  // and would give another colour.
  EXPECT_EQ(a.promoted->PromoOfferTextBgColor(), QColor(0xff, 0x5f, 0x9e, 0x80)) << "the alpha comes last";
  // One bad entry discards the whole banner list, not just the entry. The cash-out list is read
  // separately and keeps its picture.
  EXPECT_THAT(a.promoted->BannerUrls(), IsEmpty());
  EXPECT_TRUE(Logged("failed to retrieve promoBannerUrls for a"));
  EXPECT_THAT(a.promoted->CashoutUrls(), ElementsAre("http://localhost/c.png"));
  EXPECT_FALSE(a.recommended);
  const auto b = lightning->IsPromotedWalletNoAssumeSetup("b", whitelist);
  EXPECT_TRUE(b.recommended);
  if (!b.promoted) FAIL() << "b is promoted";
  // An unreadable colour leaves the colour unset, but the wallet stays promoted.
  EXPECT_EQ(b.promoted->PromoOfferTextBgColor(), std::nullopt);
  EXPECT_FALSE(lightning->IsPromotedWalletNoAssumeSetup("c", whitelist).IsPromoted());

  lightning->Setup(whitelist, nullptr);
  for (const char* id : {"a", "b", "c"}) {
    // After a Setup with the same whitelist both ways must agree for every wallet, the unreadable
    // promotion of c included.
    const auto set = lightning->IsPromotedWallet(&Wallet(id));
    const auto unset = lightning->IsPromotedWalletNoAssumeSetup(id, whitelist);
    EXPECT_EQ(set.IsPromoted(), unset.IsPromoted()) << id;
    EXPECT_EQ(set.recommended, unset.recommended) << id;
  }
  // The banners of a were discarded and it has no detail pictures, so nothing is left to show
  // before a cash-out, and its cash-out picture is not used instead.
  EXPECT_FALSE(lightning->CreatePromoOfferDetailAction(*a.promoted, {})) << "no pictures before a cash-out";
}

TEST_F(LightningCatalogue, AWalletTakesTheLinkWithTheFirstPrefixThatWorksAndTheLogNeverHoldsIt) {
  LightningWallet& alpha = Wallet("a");
  EXPECT_FALSE(alpha.HandleUrl(kLink)) << "not installed";
  packages.installed = {"app.alpha"};
  // Alpha lists "alpha:" before "lightning:". The refusal of the first is caught inside HandleUrl,
  // which goes on to the second.
  packages.refusedPrefixes = {"alpha:"};
  EXPECT_TRUE(alpha.HandleUrl(kLink));
  // Stops here unless exactly one link was started, because the next lines read the first entry.
  ASSERT_EQ(packages.started.size(), 1u);
  EXPECT_EQ(packages.started[0].first, QString("lightning:") + kLink);
  EXPECT_EQ(packages.started[0].second, "app.alpha");
  packages.refusedPrefixes = {"alpha:", "lightning:"};
  EXPECT_FALSE(alpha.HandleUrl(kLink));
  EXPECT_TRUE(Logged("failed to open wallet with every scheme"));
  // Checked last, so it covers the successful call as well as both kinds of failure.
  EXPECT_THAT(app.ConsoleLines().join('\n').toStdString(), Not(HasSubstr(kLink)));
}

TEST_F(LightningCatalogue, TheManualInvoiceSaysCopiedOnlyWhenTheClipboardTookIt) {
  ManualInvoiceWallet& manual = *lightning->manualInvoiceWallet;
  clipboard.refuses = true;
  EXPECT_FALSE(manual.HandleUrl(kLink));
  // A locked clipboard must lead to the failure alert, and HandleUrl returns false instead of
  // letting the error through.
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Copy Failed"); }, 5));
  EXPECT_FALSE(app.Shown("Copied!"));
  // Closes the alert first, so that the second attempt starts from a clear screen.
  app.Tap("Okay");
  clipboard.refuses = false;
  EXPECT_TRUE(manual.HandleUrl(kLink));
  EXPECT_EQ(clipboard.text, kLink);
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Copied!"); }, 5));
  EXPECT_THAT(app.ConsoleLines().join('\n').toStdString(), Not(HasSubstr(kLink)));
}

TEST(LightningOfferPopup, ThePicturesOfEachContextFallBackToTheBanners) {
  using Context = LightningPromotedWalletOfferPopupDisplay::PopupContext;
  LightningWallet wallet;
  const QStringList banner{"banner"};
  const QStringList detail{"detail"};
  const QStringList cashout{"cashout"};
  // The context picks the detail or the cash-out pictures, and an empty list falls back to the
  // banners. The fourth case shows that the details are not borrowed after a cash-out, and the
  // fifth that nothing at all gives an empty list.
  const struct {
    QStringList detail, cashout, banner;
    Context context;
    QStringList shown;
  } cases[] = {
      {detail, cashout, banner, Context::PreCashOut, detail},
      {detail, cashout, banner, Context::PostCashOut, cashout},
      {{}, {}, banner, Context::PreCashOut, banner},
      {detail, {}, banner, Context::PostCashOut, banner},
      {{}, {}, {}, Context::PostCashOut, {}},
  };
  for (const auto& [details, cashouts, banners, context, shown] : cases) {
    // The constructor takes banners, details, cashouts, in another order than the table's columns.
    // All three are string lists, so the compiler would not notice a swap.
    const PromotedWallet promoted(&wallet, "", std::nullopt, banners, details, cashouts);
    EXPECT_EQ(LightningPromotedWalletOfferPopupDisplay::UrlsFor(promoted, context), shown);
  }
  // A context outside the enumeration is an error even when there are no pictures to choose from.
  EXPECT_THROW(LightningPromotedWalletOfferPopupDisplay::UrlsFor(PromotedWallet(&wallet, "", {}, {}, {}, {}),
                                                                 static_cast<Context>(7)),
               ArgumentError);
  EXPECT_THROW(PromotedWallet(nullptr, "", {}, {}, {}, {}), ArgumentError);
}

}  // namespace
