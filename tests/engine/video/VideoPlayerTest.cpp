/*
 * Plays real clips in small QML screens and checks when the media is made, how playback follows
 * visibility and looping, and how the video output passes from one view to the next. Media and
 * output are made in steps over several frames, so the tests check the state between them.
 * Playback itself runs in real time, so they wait by the real clock where a clip must show a
 * picture or reach its end. What the process has loaded is read from its memory map, to show that
 * video costs nothing until used.
 */
#include <QFile>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/video/VideoPlayer.h"
#include "game/GameDriver.h"
#include "support/Driver.h"
#include "support/RealTime.h"

namespace {

const QString kClip = KELTRUM_TEST_DATA "/../src/local/server/media/promo/clip-mahjong.webm";
const QString kOtherClip = KELTRUM_TEST_DATA
    "/../src/local/server/media/promo/046bfcb67b2a52eca74ea128dc7cd473edd430a0ee035163c54f42f7ff125294.webm";

constexpr auto kScreen = R"(
  Item {
    width: 200; height: 200
    Item {
      id: holder; objectName: "Holder"; anchors.fill: parent
      VideoView { objectName: "View"; anchors.fill: parent; player: clip }
      VideoPlayer { id: clip }
    }
  })";

// Searches the process's memory map for the name, which works on Linux; elsewhere the file cannot
// be opened and the answer is false. A loaded library usually stays mapped, so an expected absence
// holds only if nothing earlier in the same process used video.
bool IsMapped(const char* library) {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

VideoPlayer* Clip() {
  return Find::On<VideoPlayer>(Find::Named("Holder"));
}

TEST(VideoPlayer, StartsTheMediaOnlyWhenPreparedAndReportsTheVideosSize) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  EXPECT_FALSE(clip->HasMedia());
  EXPECT_FALSE(IsMapped("libQt6MultimediaQuick"));
  clip->Prepare();
  EXPECT_FALSE(clip->HasMedia()) << "nothing to prepare without a file";

  std::vector<QSize> prepared;
  // Subscribed before the file is set, so that no report is missed. The single entry expected
  // below also shows that preparing is reported once.
  clip->PrepareCompleted.Subscribe(Owner(clip), [&](VideoPlayer* player) { prepared.push_back(player->Size()); });
  clip->SetUrl(kClip);
  clip->Play();
  EXPECT_FALSE(clip->HasMedia()) << "the media is made in a turn of its own";
  app.Step();
  EXPECT_TRUE(clip->HasMedia());
  EXPECT_EQ(clip->Output(), nullptr) << "and the output in the next";
  EXPECT_FALSE(clip->IsPlaying()) << "it plays once the file is read";
  ASSERT_TRUE(app.WaitUntil([&] { return clip->IsPlaying(); }));
  EXPECT_THAT(prepared, testing::ElementsAre(QSize(192, 192)));
  ASSERT_NE(clip->Output(), nullptr);
  EXPECT_EQ(clip->Output()->parentItem(), Find::Named("View")) << "the player's output shows in its view";
  EXPECT_TRUE(IsMapped("libQt6MultimediaQuick") && IsMapped("libgstreamer-1.0")) << "what a game must not load";
}

TEST(VideoPlayer, PausesWhileItsObjectIsHiddenAndGoesOnWhenShown) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  clip->SetUrl(kClip);
  clip->Play();
  ASSERT_TRUE(app.WaitUntil([&] { return clip->IsPlaying(); }));

  QQuickItem* holder = Find::Named("Holder");
  // Hiding the parent item is enough: the player follows the object it sits on, and carries on by
  // itself without another Play.
  holder->setVisible(false);
  app.Step();
  EXPECT_FALSE(clip->IsPlaying());
  holder->setVisible(true);
  app.Step();
  EXPECT_TRUE(clip->IsPlaying());

  clip->SetUrl({});
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_FALSE(clip->IsPrepared()) << "another file must be read again";
}

TEST(VideoPlayer, ReportsEachEndAndPlaysOnOnlyWhileLooping) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  int ends = 0;
  clip->LoopPointReached.Subscribe(Owner(clip), [&](VideoPlayer*) { ++ends; });
  clip->SetUrl(kClip);
  clip->SetLooping(true);
  clip->Play();
  // Still looping, so reaching the end is reported but does not stop the clip.
  ASSERT_TRUE(WaitInRealTime(app, [&] { return ends == 1; }, 20));
  EXPECT_TRUE(clip->IsPlaying());

  clip->SetLooping(false);
  ASSERT_TRUE(WaitInRealTime(app, [&] { return ends == 2; }, 20));
  // The end is reported before the player has settled into its stop, so a frame is run first. It
  // stays prepared, and the file need not be read again.
  app.Step();
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_TRUE(clip->IsPrepared());
}

QVideoFrame FrameIn(const QQuickItem* output) {
  // Needs an output that exists and has a sink; an invalid frame means that no picture is showing.
  return output->property("videoSink").value<QVideoSink*>()->videoFrame();
}

// Looks inside the given screen only, since the tests below can have two screens alive with the
// same object names.
VideoPlayer* PlayerOf(QQuickItem* screen) {
  return Find::On<VideoPlayer>(screen->findChild<QQuickItem*>("Holder"));
}

// An output lasts longer than its view, for the next view, so the player of a view that went must leave it alone.
TEST(VideoPlayer, TheOutputOfAViewThatWentServesTheNextViewBlankAndAlone) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  QQuickItem* screen = app.Instantiate(kScreen);
  VideoPlayer* first = PlayerOf(screen);
  first->SetUrl(kClip);
  first->Play();
  ASSERT_TRUE(WaitInRealTime(app, [&] { return first->Output() && FrameIn(first->Output()).isValid(); }, 20));
  // A guarded pointer, so it would turn null if the output were deleted along with the view.
  const QPointer<QQuickItem> output = first->Output();

  SceneObject::Destroy(screen);
  app.Step();
  ASSERT_NE(output, nullptr) << "the output outlives its view";
  EXPECT_NE(output->window(), nullptr) << "kept in the window, where its link to the graphics lasts";
  EXPECT_FALSE(output->isVisible());

  screen = app.Instantiate(kScreen);
  VideoPlayer* second = PlayerOf(screen);
  second->SetUrl(kClip);
  second->SetLooping(true);
  second->Play();
  // Media comes in the first frame and the output in the second, as the first test shows step by
  // step.
  app.Step(2);
  EXPECT_EQ(second->Output(), output.data()) << "no second output is made";
  EXPECT_FALSE(FrameIn(output).isValid()) << "the last video's picture does not show in the next";
  ASSERT_TRUE(WaitInRealTime(app, [&] { return FrameIn(output).isValid(); }, 20));

  // A view may also go before its player gives the output back.
  SceneObject::Destroy(screen->findChild<QQuickItem*>("View"));
  app.Step();
  EXPECT_EQ(second->Output(), nullptr);
  EXPECT_TRUE(second->IsPlaying()) << "the player itself is still there";
  VideoPlayer* third = PlayerOf(app.Instantiate(kScreen));
  third->SetUrl(kClip);
  // Only prepared, so the third player sends no picture. Any picture that appears in the output
  // must then come from the second, which plays on without a view.
  third->Prepare();
  app.Step(2);
  EXPECT_EQ(third->Output(), output.data());
  // The second player plays on meanwhile, and the third has not begun.
  EXPECT_FALSE(WaitInRealTime(app, [&] { return FrameIn(output).isValid(); }, 1));
  EXPECT_TRUE(second->IsPlaying());
}

// Screens go at any moment of a clip: while its file is read, while it plays, or for another file. Each player let go
// stops in the frames after, and the media stack is none the worse for it.
TEST(VideoPlayer, ClipsLetGoWhileReadOrPlayingLeaveTheNextToPlay) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  // Letting go right after Play catches the file still being read, and waiting first catches a
  // clip in motion. The order puts each kind after the other, and two early ends in a row.
  for (const bool waitsToPlay : {false, true, false, false, true}) {
    QQuickItem* screen = app.Instantiate(kScreen);
    VideoPlayer* player = PlayerOf(screen);
    player->SetUrl(kClip);
    player->Play();
    if (waitsToPlay) ASSERT_TRUE(WaitInRealTime(app, [&] { return player->IsPlaying(); }, 20));
    SceneObject::Destroy(screen);
    app.Step();
  }

  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  clip->SetUrl(kClip);
  clip->Play();
  // Changing the file drops the media at once, in the middle of its start, and Play is then asked
  // for anew. Two ends show that the other clip runs through and loops.
  clip->SetUrl(kOtherClip);
  EXPECT_FALSE(clip->HasMedia()) << "the first file's media goes with it";
  int ends = 0;
  clip->LoopPointReached.Subscribe(Owner(clip), [&](VideoPlayer*) { ++ends; });
  clip->SetLooping(true);
  clip->Play();
  ASSERT_TRUE(WaitInRealTime(app, [&] { return ends == 2; }, 30));
  EXPECT_TRUE(clip->IsPlaying());
}

TEST(VideoPlayer, AMissingFileIsAnErrorAndStartsNothing) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  clip->SetUrl(app.Profile() + "/nothing.webm");
  clip->Play();
  // The error is logged within Play, before any frame has run.
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).filter("VideoPlayer: cannot play").size(), 1);
  EXPECT_FALSE(clip->HasMedia()) << "the media stack is not started for it";
  app.Step(5);
  EXPECT_FALSE(clip->IsPrepared());
  EXPECT_FALSE(clip->IsPlaying());
}

TEST(VideoStack, IsNotStartedWhileAFirstRunPlaysItsGame) {
  GameDriver game;
  game.Enter();
  game.FollowHint(GameDriver::Style::Tap);
  game.Settle();
  // Inactive objects are included, so players on screens not yet shown are checked as well.
  for (const VideoPlayer* player : Find::AllOfType<VideoPlayer>(Find::Inactive::Include)) {
    EXPECT_FALSE(player->HasMedia());
  }
  EXPECT_FALSE(IsMapped("libQt6MultimediaQuick")) << "the video module of QML is loaded";
  // This process plays its sounds to a recording, so only video could have brought the media framework in.
  EXPECT_FALSE(IsMapped("libgstreamer-1.0")) << "the media framework is loaded";
}

}  // namespace
