/*
 * Runs the real dashboard against the local server and checks what its cross-promotion feed leads
 * to. The Feed cases replace the server's answer and compare the downloaded files and ready flags.
 * The Promotion fixture plays a user with one installed game and taps through the carousel, the
 * more-games window and the promotional card. Outcomes are read from the journal by the helpers at
 * the top, which return everything since the start of the app, so later checks in a test must
 * allow for earlier taps.
 */
#include "engine/core/PendingIo.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "shell/crosspromotion/Banner.h"
#include "shell/crosspromotion/CrossPromotionCheck.h"
#include "shell/crosspromotion/Slide.h"
#include "shell/dashboard/DashboardApp.h"
#include "support/SimulatedDeviceSupport.h"
#include "ui/widgets/PagedScroll.h"

using namespace testing;

namespace {

constexpr auto kBubbles = "com.tembrix.keltrumbubbles";

// A file without an address becomes an empty string instead of being left out, so the result keeps
// the length and order of the input.
std::vector<QString> Urls(std::span<const CrossPromotionFile> files) {
  std::vector<QString> urls;
  for (const auto& file : files) urls.push_back(file.Url().value_or(""));
  return urls;
}

// An entry without a "function" key counts as an empty name and so matches none of the functions
// asked for, instead of raising an error.
int CallsOf(const Driver& app, const char* function) {
  return static_cast<int>(std::ranges::count_if(
      app.Journal("server_call"), [&](const Json& call) { return call.value("function", "") == function; }));
}

/// The analytics events of these names, each as {name: parameters}.
Json Events(const Driver& app, const std::set<std::string>& names) {
  // Events stay in journal order, whatever the order of the names asked for, so comparing the
  // result with a literal array also checks the order in which they were sent.
  Json events = Json::array();
  for (const Json& event : app.Journal("analytics")) {
    if (names.contains(event["name"])) events.push_back({{event["name"], event["parameters"]}});
  }
  return events;
}

// The "device" journal also records changes that are not launches; those lack the "launched" key
// and are passed over.
std::vector<std::string> Launches(const Driver& app) {
  std::vector<std::string> launches;
  for (const Json& change : app.Journal("device")) {
    if (change.contains("launched")) launches.push_back(change["launched"]);
  }
  return launches;
}

std::vector<std::string> OpenedUrls(const Driver& app) {
  std::vector<std::string> urls;
  for (const Json& opened : app.Journal("url_opened")) urls.push_back(opened["url"]);
  return urls;
}

Json File(const char* file, const char* bundleId = Apps::kMahjong) {
  return {{"file", file}, {"bundleid", bundleId}, {"landingurl", std::string("market://details?id=") + bundleId}};
}

// An answer of the feed and the state expected once its downloads have ended. The videos are the
// expected file names in feed order, and smallBanners is the number of entries in the small list.
struct FeedCase {
  const char* name;
  Json answer;
  bool bannersReady;
  bool videosReady;
  int smallBanners;
  std::vector<const char*> videos;
  /// The top banner's file was stored, even when it counts as empty.
  bool hasTopUrl = true;
};

class Feed : public TestWithParam<FeedCase> {};

TEST_P(Feed, DownloadsWhatTheAnswerNamesAndSetsItsFlags) {
  const FeedCase& feed = GetParam();
  // Merged over the server's own feed key by key, so a null takes a key of it away; lists replace its lists.
  const Json settings = {{"crossPromotion", feed.answer}};
  DashboardApp dashboard({.driver = {.serverSettings = settings}});
  dashboard.Open();
  Driver& app = dashboard.app;
  CrossPromotionCheck* check = CrossPromotionCheck::Instance();
  // The flags and the list can match before the downloads have ended, for instance when a flag is
  // expected to be false, so the wait also asks for no pending I/O. It is an EXPECT so that after
  // a timeout the separate checks below still run and show which value differs.
  EXPECT_TRUE(app.WaitUntil([&] {
    return check->VideosReady() == feed.videosReady && check->BannersReady() == feed.bannersReady &&
           check->VideoList().size() == feed.videos.size() && !PendingIo::Any();
  }));
  app.StepBy(1);
  EXPECT_EQ(check->BannersReady(), feed.bannersReady);
  EXPECT_EQ(check->VideosReady(), feed.videosReady);
  EXPECT_EQ(check->SmallBannerList().size(), feed.smallBanners);
  const std::vector<QString> videos(feed.videos.begin(), feed.videos.end());
  std::vector<QString> names;
  // Just the last part of the address is compared, which keeps the folder of the stored files out
  // of the table.
  for (const QString& url : Urls(check->VideoList())) names.push_back(QUrl(url).fileName());
  EXPECT_EQ(names, videos);
  // Checked apart from BannersReady, since the two can differ: a top banner without an app id has
  // its address stored while the banners are not ready.
  EXPECT_EQ(check->TopBannerFile().Url().has_value(), feed.hasTopUrl);

  // Another visit of the dashboard in this run asks the server nothing more.
  app.Await(Scenes::Unload("dashboard"));
  dashboard.LoadDashboard();
  app.StepBy(1);
  // The count covers the whole run, so the one call is that of the first Open.
  EXPECT_EQ(CallsOf(app, CrossPromotionCheck::kCROSS_PROMOTE_FUNC), 1);
}

// Empty lists do not hold a flag back: with no videos at all, VideosReady is still true. A top
// banner without an app id makes the banners not ready even beside a good small one. Of three
// videos, one with an empty bundleid is dropped and the flag stays true, but one that fails to
// download ends the list: the clip before it is kept, the one after it is missing, and the flag is
// false.
INSTANTIATE_TEST_SUITE_P(
    CrossPromotionCheck, Feed,
    Values(
        FeedCase{"EmptySmallListWithAGoodTop",
                 {{"banners", {{"top", File("promo/top-bubbles.png", kBubbles)}, {"small", Json::array()}}},
                  {"videos", Json::array()}},
                 true,
                 true,
                 0,
                 {}},
        FeedCase{
            "TopWithoutAppIdIsStoredButCountsAsEmpty",
            {{"banners",
              {{"top",
                {{"file", "promo/top-bubbles.png"}, {"bundleid", nullptr}, {"landingurl", "market://details?id=x.y"}}},
               {"small", {File("promo/small-mahjong.png")}}}},
             {"videos", Json::array()}},
            false,
            true,
            1,
            {}},
        FeedCase{"VideosWithAnEmptyKeyAreSkipped",
                 {{"banners", {{"top", nullptr}, {"small", Json::array()}}},
                  {"videos",
                   {File("promo/clip-mahjong.webm"),
                    {{"file", "promo/clip-mahjong.webm"}, {"bundleid", ""}},
                    File("promo/52034DA13A03591496F06D8390577EAC152B8A489FC81767C5CCB638FA297502.webm")}}},
                 false,
                 true,
                 0,
                 {"clip-mahjong.webm", "52034DA13A03591496F06D8390577EAC152B8A489FC81767C5CCB638FA297502.webm"},
                 false},
        FeedCase{"AFailedSecondVideoStopsTheRest",
                 {{"banners",
                   {{"top", File("promo/top-bubbles.png", kBubbles)}, {"small", {File("promo/small-mahjong.png")}}}},
                  {"videos",
                   {File("promo/clip-mahjong.webm"), File("promo/missing.webm"),
                    File("promo/52034DA13A03591496F06D8390577EAC152B8A489FC81767C5CCB638FA297502.webm")}}},
                 true,
                 false,
                 1,
                 {"clip-mahjong.webm"}}),
    [](const auto& info) { return std::string(info.param.name); });

/// A player whose party power ran out, with Mahjong installed and the other games not.
class Promotion : public Test {
 protected:
  // The dashboard is opened first and the game installed after it, so test bodies start with a
  // finished first setup and Mahjong on the device.
  explicit Promotion(const Json& settings = Json::object())
      : dashboard({.driver = {.serverSettings = Merged(settings)}}) {
    dashboard.Open();
    Install(Apps::kMahjong);
  }

  static Json Merged(Json settings) {
    // The patch is applied last, so one game per reward period holds whatever a test passes in,
    // while its other keys stay. Nulls in the settings survive too, since merge_patch removes keys
    // for nulls in the patch and not for those in its target; they still reach the server's
    // settings to take a key away there.
    settings.merge_patch({{"economy", {{"gamesPerRewardPeriod", 1}}}});
    return settings;
  }

  // One win is enough because the period holds a single game. The method returns void since
  // ASSERT_TRUE leaves the enclosing function with a plain return.
  void RunOutOfPartyPower() {
    PlatformGameManager::OnGameWin.Raise();
    ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Play Lock"); }));
  }

  DashboardApp dashboard;
  // Refers into dashboard, so it has to be declared after it.
  Driver& app = dashboard.app;
};

TEST_F(Promotion, TheCarouselPlaysWhileTheButtonIsLockedAndItsSlidesLaunchOrDownloadTheirGames) {
  EXPECT_FALSE(dashboard.IsShown("Cross Promotion Carousel"));
  RunOutOfPartyPower();
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Cross Promotion Carousel"); }));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Play Now") && !PendingIo::Any(); }));
  app.StepBy(1);

  app.Tap("Play Now");
  // An installed game reports open_app. The slide sends its two app_cross_promote events before
  // the two clicks, and the comparison fixes that order.
  EXPECT_EQ(Events(app, {"app_popup_click", "app_banner_click", "app_cross_promote"}), Json::parse(R"([
      {"app_cross_promote": {"app_bundle_id": "com.tembrix.keltrummahjong"}},
      {"app_cross_promote": {"open_app": "com.tembrix.keltrummahjong"}},
      {"app_popup_click": {"app_bundle_id": "com.tembrix.keltrummahjong"}},
      {"app_banner_click": {"open_app": "com.tembrix.keltrummahjong"}}])"));
  // The launch is looked for one step after the tap; the analytics above are already there without
  // it.
  app.Step();
  EXPECT_THAT(Launches(app), ElementsAre("com.tembrix.keltrummahjong"));
  // The launched game is in front by now, so the app has to be brought back before the carousel
  // can be swiped.
  app.Tap("Back To App");

  // A swipe to the next clip, of a game that is not installed.
  const QQuickItem* carousel = Find::Named("Cross Promotion Carousel");
  const QPointF centre = carousel->mapToScene(carousel->boundingRect().center());
  // The finger goes from 150 right of the centre to 150 left of it, 300 in all, which brings in
  // the page on the right. CurrentPage is read after the settling time.
  app.Drag(centre + QPointF(150, 0), centre - QPointF(150, 0));
  app.Advance(PagedScroll::kSettleSeconds);
  EXPECT_EQ(Find::OfType<PagedScroll>()->CurrentPage(), 1);
  // The journal still holds the events of the Play Now tap, so their number is noted and just the
  // ones after it are compared.
  const int before = static_cast<int>(Events(app, {"app_popup_click", "app_banner_click", "app_cross_promote"}).size());
  app.Tap("Download");
  const Json events = Events(app, {"app_popup_click", "app_banner_click", "app_cross_promote"});
  EXPECT_EQ(Json(std::vector<Json>(events.begin() + before, events.end())), Json::parse(R"([
      {"app_cross_promote": {"app_bundle_id": "com.tembrix.keltrumbubbles"}},
      {"app_cross_promote": {"download_app": "com.tembrix.keltrumbubbles"}},
      {"app_popup_click": {"app_bundle_id": "com.tembrix.keltrumbubbles"}},
      {"app_banner_click": {"download_app": "com.tembrix.keltrumbubbles"}}])"));
  // A single address in the whole test shows that the earlier Play Now tap launched its game
  // without opening a store page.
  EXPECT_THAT(OpenedUrls(app), ElementsAre("market://details?id=com.tembrix.keltrumbubbles"));
}

TEST_F(Promotion, AClipsEndTurnsTheCarouselToTheNextAndTheLastBackToTheFirst) {
  RunOutOfPartyPower();
  // The count of three matters below, where the page after the last is worked out modulo 3.
  ASSERT_TRUE(app.WaitUntil([&] { return Find::AllOfType<Slide>().size() == 3 && !PendingIo::Any(); }));
  QList<VideoPlayer*> players;
  for (const Slide* slide : Find::AllOfType<Slide>()) players << slide->videoPlayer;
  const auto playing = [&] {
    std::vector<bool> states;
    for (const VideoPlayer* player : players) states.push_back(player->IsPlaying());
    return states;
  };
  ASSERT_TRUE(app.WaitUntil([&] { return players[0]->IsPlaying(); }));
  EXPECT_THAT(playing(), ElementsAre(true, false, false));
  EXPECT_FALSE(players[0]->IsLooping()) << "only a lone clip loops";

  // The media stack says so when a clip has played to its end.
  const auto end = [&](int page) {
    players[page]->LoopPointReached.Raise(players[page]);
    EXPECT_TRUE(app.WaitUntil([&] { return players[(page + 1) % 3]->IsPlaying(); }));
    app.Advance(PagedScroll::kSettleSeconds);
  };
  end(0);
  EXPECT_THAT(playing(), ElementsAre(false, true, false));
  EXPECT_TRUE(dashboard.IsShown("Page Markers"));
  end(1);
  end(2);
  EXPECT_THAT(playing(), ElementsAre(true, false, false));
  EXPECT_EQ(Find::OfType<PagedScroll>()->CurrentPage(), 0);
}

/// The banners of the more-games window, top first, then the small ones in the feed's order.
QList<Banner*> Banners() {
  return Find::AllInChildren<Banner>(Find::Named("Zorvo Games"));
}

// Taps by position, because several banners carry the same label and a tap by name could not tell
// them apart. The button's centre is mapped to the stage's coordinates.
void TapButtonOf(Driver& app, const Banner* banner) {
  ASSERT_TRUE(banner && banner->bannerBtn);
  app.Tap(banner->bannerBtn->mapToItem(Stage::Get(), banner->bannerBtn->boundingRect().center()));
}

TEST_F(Promotion, TheMoreGamesWindowOpensItsStorePagesAndTheOwnGamesBannerClosesIt) {
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("More Games Button"); }));
  app.Tap("More Games Button");
  ASSERT_TRUE(dashboard.IsShown("More Zorvo Games"));
  app.Advance(1);
  app.Screenshot("dashboard-more-games");

  // Bubbles on top; then Mahjong (installed), Bubbles, Word Garden and this very game.
  const QList<Banner*> banners = Banners();
  // One banner on top and four small ones.
  ASSERT_EQ(banners.size(), 5);
  QStringList labels;
  for (const Banner* banner : banners) labels << banner->bannerBtnLabel->property("text").toString();
  EXPECT_THAT(labels, ElementsAre("Download", "Play Now", "Download", "Download", "Play Now"));

  // Index 2 is the Bubbles banner in the small list, not the one on top, which is for the same
  // game. Unlike a carousel slide, a banner sends its click before the app_cross_promote events.
  TapButtonOf(app, banners[2]);
  EXPECT_THAT(OpenedUrls(app), ElementsAre("market://details?id=com.tembrix.keltrumbubbles"));
  EXPECT_EQ(Events(app, {"app_banner_click", "app_cross_promote"}), Json::parse(R"([
      {"app_banner_click": {"download_app": "com.tembrix.keltrumbubbles"}},
      {"app_cross_promote": {"app_bundle_id": "com.tembrix.keltrumbubbles"}},
      {"app_cross_promote": {"download_app": "com.tembrix.keltrumbubbles"}}])"));
  // The store page comes to the front some frames after the tap, and the way back to the app is
  // tapped once it is there.
  ASSERT_TRUE(app.WaitUntil([] { return TheDevice().FrontApp() == "Browser"; }));
  app.Tap("Back To App");
  app.Tap("More Games Close");
  EXPECT_FALSE(dashboard.IsShown("More Zorvo Games"));

  app.Tap("More Games Button");
  app.Advance(1);
  TapButtonOf(app, banners[4]);
  EXPECT_FALSE(dashboard.IsShown("More Zorvo Games")) << "this game's own banner closes the window";
  app.Step();
  // The one address is still that of the Bubbles banner; this game's own banner added neither a
  // store page nor a launch, though it does report open_app.
  EXPECT_THAT(OpenedUrls(app), SizeIs(1));
  EXPECT_THAT(Launches(app), IsEmpty());
  EXPECT_EQ(Events(app, {"app_banner_click", "app_cross_promote"}).back(),
            Json::parse(R"({"app_banner_click": {"open_app": "com.tembrix.keltrumsolitaire"}})"));
}

TEST_F(Promotion, TheCardLaunchesItsInstalledGame) {
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Polaroid Button") && !PendingIo::Any(); }));
  app.StepBy(1);
  app.Screenshot("dashboard-promotional-card");
  app.Tap("Polaroid Button");
  const Json events = Events(app, {"app_polaroid_display", "app_polaroid_click"});
  // The card reports its display once and before the click, so index 0 is the display and index 1
  // the click.
  ASSERT_EQ(events.size(), 2);
  const Json& display = events[0]["app_polaroid_display"];
  EXPECT_EQ(display["title_text"], "New from Tembrix");
  EXPECT_EQ(display["body_text"], "Keltrum Mahjong");
  // Compared by its end, which leaves the server's own address out.
  EXPECT_THAT(display["video_url"].get<std::string>(), EndsWith("/media/promo/clip-mahjong.webm"));
  EXPECT_EQ(display["open_app"], Apps::kMahjong);
  EXPECT_EQ(events[1], Json::parse(R"({"app_polaroid_click": {"open_app": "com.tembrix.keltrummahjong"}})"));
  app.Step();
  EXPECT_THAT(Launches(app), ElementsAre("com.tembrix.keltrummahjong"));
}

class LandingCard : public Promotion {
 protected:
  static constexpr auto kPage = "market://details?id=com.tembrix.keltrumbubbles";
  // The null takes the app id off the server's card, so the landing page is what remains to act
  // on. Both events then carry open_url in place of open_app.
  LandingCard() : Promotion({{"promotionalCards", {{"dashboard", {{"bundleid", nullptr}, {"landingurl", kPage}}}}}}) {}
};

TEST_F(LandingCard, WithoutAnAppIdTheCardOpensItsLandingPage) {
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Polaroid Button") && !PendingIo::Any(); }));
  app.Tap("Polaroid Button");
  EXPECT_THAT(OpenedUrls(app), ElementsAre(kPage));
  const Json events = Events(app, {"app_polaroid_display", "app_polaroid_click"});
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0]["app_polaroid_display"]["open_url"], kPage);
  EXPECT_EQ(events[1], Json({{"app_polaroid_click", {{"open_url", kPage}}}}));
}

// The refusal is a piece of the expected console error, looked up as a substring.
struct UnsafeCase {
  const char* name;
  /// Merged over the server's own card.
  Json card;
  const char* refusal;
};

// Promotion already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base. The parameter is set before the fixture is
// constructed, which lets the constructor read it.
class UnsafeCard : public Promotion, public WithParamInterface<UnsafeCase> {
 protected:
  UnsafeCard() : Promotion({{"promotionalCards", {{"dashboard", GetParam().card}}}}) {}
};

TEST_P(UnsafeCard, LeavesTheCardShownButDoingNothing) {
  ASSERT_TRUE(app.WaitUntil([&] { return dashboard.IsShown("Polaroid Button") && !PendingIo::Any(); }));
  app.Tap("Polaroid Button");
  // Launches are looked for a step after a tap, so the checks for nothing opened and nothing
  // launched wait for one as well.
  app.Step();
  EXPECT_THAT(OpenedUrls(app), IsEmpty());
  EXPECT_THAT(Launches(app), IsEmpty());
  EXPECT_THAT(Events(app, {"app_polaroid_click", "app_cross_promote"}), IsEmpty());
  const Json events = Events(app, {"app_polaroid_display"});
  ASSERT_EQ(events.size(), 1);
  // The display is still reported, with the text "null" as its error code, while the tap adds no
  // event.
  EXPECT_EQ(events[0]["app_polaroid_display"]["error_code"], "null");
  // Exactly one line: the refusal is not repeated when the card is tapped.
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).filter(GetParam().refusal).size(), 1);
}

// The first case removes the app id so that the landing address is the one judged. The second
// changes the app id alone and leaves the rest of the server's card as it is.
INSTANTIATE_TEST_SUITE_P(, UnsafeCard,
                         Values(UnsafeCase{"AFileAddress",
                                           {{"bundleid", nullptr}, {"landingurl", "file:///etc/passwd"}},
                                           "ignoring the address 'file:///etc/passwd'"},
                                UnsafeCase{"AnAppIdThatIsNoPackageName",
                                           {{"bundleid", "com.tembrix.keltrummahjong --user 0"}},
                                           "ignoring the app id 'com.tembrix.keltrummahjong --user 0'"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
