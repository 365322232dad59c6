/*
 * Takes a cash-out through the simulated wallets. The app opens a link for a wallet's package, the
 * wallet comes to the front, reads the withdrawal page from the test server and, on a tap, sends
 * its claim to the callback which that page names. The link is the page's address in LNURL form
 * behind a prefix the wallet accepts; on the clipboard it goes without one. A wallet has to be
 * installed before the system hands it a link.
 */
#include "engine/Application.h"
#include "local/device/Lnurl.h"
#include "platform/Clipboard.h"
#include "platform/PackageManager.h"
#include "support/SimulatedDeviceSupport.h"
#include "support/TestWebServer.h"

using namespace testing;

namespace {

// Part of the page's path, and sent back as k1 in the claim. Finding it in the journal would mean
// that the link had leaked there.
constexpr auto kK1 = "6f3c8a0e5b2d4f1a9c7e3b5d0a2f4c6e8b1d3f5a7c9e0b2d4f6a8c1e3b5d7f9a";

/// The server's withdrawal page of one cash-out, and its claim, which pays once.
class WithdrawalServer {
 public:
  WithdrawalServer() {
    // Equal limits fix the amount. They are in thousandths of a sat, so 1250000 is the 1,250 sats
    // the wallet shows.
    web.Serve(Page().toUtf8(),
              {.body = QByteArray::fromStdString(Json{{"tag", "withdrawRequest"},
                                                      {"callback", web.At(Page() + "/claim").toString()},
                                                      {"k1", kK1},
                                                      {"minWithdrawable", 1250000},
                                                      {"maxWithdrawable", 1250000},
                                                      {"defaultDescription", "Keltrum Solitaire cash-out"}}
                                                     .dump()),
               .type = "application/json"});
    web.Serve((Page() + "/claim").toUtf8(), {.body = R"({"status":"OK"})", .type = "application/json"});
  }

  static QString Page() { return QString("/lnurl/withdraw/") + kK1; }
  // The bare LNURL text; a test puts the wallet's prefix in front of it where one is needed.
  QString Link() const { return Lnurl::Encode(web.At(Page())); }
  // Reads of the withdrawal page are not included, so the size of this list is the number of
  // claims made.
  std::vector<TestWebServer::Request> Claims() const { return web.RequestsFor((Page() + "/claim").toUtf8()); }

  /// Claimed or cancelled: the page answers with the reason.
  void Close(const char* reason) {
    // Serving the same path again replaces the earlier answer, so a wallet that opens the link
    // from now on gets the error.
    web.Serve(Page().toUtf8(), {.body = QByteArray::fromStdString(Json{{"status", "ERROR"}, {"reason", reason}}.dump()),
                                .type = "application/json"});
  }

  TestWebServer web;
};

class WalletApps : public Test {
 protected:
  WalletApps() { StartOnDevice(app); }

  // The package has to be one of the device's wallets, installed or not, since the result is
  // dereferenced.
  WalletApp& Wallet(const QString& package) { return *TheDevice().WalletOf(package); }

  QString ShownText(const QString& name) const {
    const QQuickItem* item = app.Shown(name);
    return item ? item->property("text").toString() : QString();
  }

  // Leaves the panel open. F2 toggles it, so a caller that needs the app's own screen presses the
  // key once more, and this must not be called while the panel is already open.
  void InstallFromThePanel(const QString& name) {
    app.PressKey(Qt::Key_F2);
    app.Advance(0.5);
    TapOnThePanel(app, name + " Installed");
  }

  Driver app;
  WithdrawalServer server;
};

TEST_F(WalletApps, AWalletInstalledWhileTheAppRunsTakesItsLinkAndClaimsTheWithdrawalOnce) {
  // Asked before and after the installation, in the same run: the answer must follow the device's
  // present state and not one remembered from the start.
  EXPECT_FALSE(PackageManager::Get().GetLaunchIntentForPackage("app.voltpurse"));
  InstallFromThePanel("Voltpurse");
  EXPECT_TRUE(Wallet("app.voltpurse").IsInstalled());
  EXPECT_TRUE(PackageManager::Get().GetLaunchIntentForPackage("app.voltpurse"));
  app.PressKey(Qt::Key_F2);

  PackageManager::Get().StartViewActivity("voltpurse:" + server.Link(), "app.voltpurse");
  EXPECT_TRUE(Application::HasFocus()) << "the system switches apps in a later frame";
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Claim"); }, 10));
  EXPECT_FALSE(Application::HasFocus());
  EXPECT_EQ(ShownText("Wallet Amount"), "1,250 sats");
  EXPECT_EQ(ShownText("Wallet Description"), "Keltrum Solitaire cash-out");
  app.Screenshot("device-wallet-withdrawal");

  app.Tap("Claim");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Wallet Back To App"); }, 10));
  ASSERT_THAT(server.Claims(), SizeIs(1));
  // The invoice is for the same amount: 12500n is 12500 billionths of a bitcoin, and a sat is ten
  // of those, which makes 1250 sats.
  EXPECT_THAT(server.Claims()[0].path.toStdString(),
              MatchesRegex(std::string(".*\\?k1=") + kK1 + "&pr=lnbc12500n1psim[a-z0-9]+"));
  app.Screenshot("device-wallet-claimed");
  EXPECT_FALSE(app.Shown("Wallet Claim")) << "a claimed withdrawal cannot be claimed again from the wallet";

  app.Tap("Wallet Back To App");
  EXPECT_TRUE(Application::HasFocus());
  EXPECT_FALSE(app.Shown("Home Screen"));
  // The journal tells of the wallet's steps, never of the link.
  QFile journal(app.Profile() + "/journal.jsonl");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  // The raw text is searched, so the link and its k1 would be found in any field of any entry.
  const QByteArray written = journal.readAll();
  EXPECT_FALSE(written.contains(server.Link().toUtf8()));
  EXPECT_FALSE(written.contains(kK1));
  EXPECT_THAT(app.Journal("device"), Contains(Json{{"kind", "device"}, {"wallet", "voltpurse"}, {"link", "claimed"}}));
}

TEST_F(WalletApps, TheSystemRefusesALinkThatNoInstalledWalletTakes) {
  Wallet("io.sparkfly.wallet").SetInstalled(true);
  const QString link = "lightning:" + server.Link();
  // One wallet, Sparkfly, is installed, and every row fails for a reason of its own: the package
  // is absent, the prefix belongs to another wallet, no installed wallet knows the prefix, or the
  // package is not a wallet.
  const struct {
    const char* why;
    QString link;
    QString package;
  } cases[] = {
      {"not installed", link, "app.voltpurse"},
      {"not its prefix", "voltpurse:" + server.Link(), "io.sparkfly.wallet"},
      {"no wallet takes it", "emberln://pay?lnurl=" + server.Link(), ""},
      {"an app that is no wallet", link, Apps::kMahjong},
  };
  for (const auto& refused : cases) {
    EXPECT_THROW(PackageManager::Get().StartViewActivity(refused.link, refused.package), Error) << refused.why;
  }
  // The knobs are turned on one at a time and put back, so that each throw has a single cause and
  // the last call can succeed.
  Wallet("io.sparkfly.wallet").knobs.refusesLinks = true;
  EXPECT_THROW(PackageManager::Get().StartViewActivity(link, "io.sparkfly.wallet"), Error);
  Wallet("io.sparkfly.wallet").knobs.refusesLinks = false;
  TheDevice().knobs.packageManagerFails = true;
  EXPECT_THROW(PackageManager::Get().StartViewActivity(link, "io.sparkfly.wallet"), Error);
  TheDevice().knobs.packageManagerFails = false;

  // Any wallet that takes it, when no package is named.
  PackageManager::Get().StartViewActivity(link, "");
  // Sparkfly is the installed wallet that takes the lightning prefix, so it is found without being
  // named.
  EXPECT_TRUE(app.WaitUntil([] { return TheDevice().FrontApp() == "Sparkfly"; }, 5));
}

TEST_F(WalletApps, AWalletShowsWhyItClaimsNothing) {
  WalletApp& ember = Wallet("com.emberln.wallet");
  ember.SetInstalled(true);
  // Hands a link to the wallet and waits until its page has been read, with either result. It can
  // be called again while the wallet is in front, since it returns to the app first.
  const auto hand = [&](const QString& lnurl) {
    // Back in the app, which hands the link over.
    TheDevice().ComeBack();
    PackageManager::Get().StartViewActivity("emberln://pay?lnurl=" + lnurl, "com.emberln.wallet");
    EXPECT_TRUE(app.WaitUntil(
        [&] {
          // The step alone is not enough: an earlier link may have left it at Failed, and the
          // switch of apps comes in a later frame. Requiring Ember in front keeps the wait from
          // ending before that switch.
          return TheDevice().FrontApp() == "Ember" &&
                 (ember.CurrentStep() == WalletApp::Step::Failed || ember.CurrentStep() == WalletApp::Step::Ready);
        },
        10));
  };

  ember.knobs.claimFails = true;
  hand(server.Link());
  app.Tap("Claim");
  EXPECT_THAT(ShownText("Wallet Problem").toStdString(), HasSubstr("could not make an invoice"));
  // The failure comes before anything is sent, so the withdrawal is still open and trying again
  // can claim it.
  EXPECT_THAT(server.Claims(), IsEmpty());
  app.Screenshot("device-wallet-problem");
  ember.knobs.claimFails = false;
  app.Tap("Try again");
  EXPECT_TRUE(app.WaitUntil([&] { return ember.CurrentStep() == WalletApp::Step::Claimed; }, 10));

  // The page itself now answers with an error. The wallet shows the server's reason word for word
  // and offers no claim.
  server.Close("This withdrawal was already claimed");
  hand(server.Link());
  EXPECT_EQ(ShownText("Wallet Problem"), "This withdrawal was already claimed");
  EXPECT_FALSE(app.Shown("Wallet Claim"));

  QString damaged = server.Link();
  // Swaps one character for another of the same alphabet. The checksum no longer fits, so the text
  // is refused as a link, with a reason of the wallet's own.
  damaged[20] = damaged[20] == 'Q' ? 'P' : 'Q';
  hand(damaged);
  EXPECT_THAT(ShownText("Wallet Problem").toStdString(), HasSubstr("not a withdrawal link"));
  // The successful second try is the only claim of the whole test; neither later link added one.
  EXPECT_THAT(server.Claims(), SizeIs(1));
}

TEST_F(WalletApps, AWalletOpenedFromThePanelClaimsTheLinkThatTheClipboardHolds) {
  InstallFromThePanel("Sparkfly");
  // The panel is still open here, which is why the wallet can be opened by a plain tap on it
  // below.
  Clipboard::Get().SetText(server.Link());
  // The entry says that something was copied and has no field for the text.
  EXPECT_THAT(app.Journal("device"), Contains(Json{{"kind", "device"}, {"clipboard", "copied"}}));
  app.Tap("Open Sparkfly Wallet");
  EXPECT_EQ(TheDevice().FrontApp(), "Sparkfly");
  EXPECT_FALSE(Application::HasFocus());
  app.Advance(0.5);
  app.Screenshot("device-wallet-empty");

  app.Tap("Paste a link");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Claim"); }, 10));
  app.Tap("Claim");
  EXPECT_TRUE(app.WaitUntil([&] { return app.Shown("Wallet Back To App"); }, 10));
  EXPECT_THAT(server.Claims(), SizeIs(1));

  // The clipboard's knob: the system turns the copy down, and what it held stays.
  TheDevice().Clipboard().SetRefuses(true);
  EXPECT_THROW(Clipboard::Get().SetText("other"), Error);
  // A refused copy is reported by the throw and leaves the earlier link in place.
  EXPECT_EQ(TheDevice().Clipboard().Text(), server.Link());
}

}  // namespace
