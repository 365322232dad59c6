#include "engine/video/VideoPlayer.h"
#include "support/Driver.h"

namespace {

const QString kClip = KELTRUM_TEST_DATA "/../src/local/server/media/promo/clip-mahjong.webm";

constexpr auto kScreen = R"(
  Item {
    width: 200; height: 200
    Item {
      id: holder; objectName: "Holder"; anchors.fill: parent
      VideoView { objectName: "View"; anchors.fill: parent; player: clip }
      VideoPlayer { id: clip }
    }
  })";

VideoPlayer* Clip() {
  return Find::On<VideoPlayer>(Find::Named("Holder"));
}

TEST(VideoPlayer, StartsTheMediaOnlyWhenPreparedAndReportsTheVideosSize) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  EXPECT_FALSE(clip->HasMedia());
  clip->Prepare();
  EXPECT_FALSE(clip->HasMedia()) << "nothing to prepare without a file";

  std::vector<QSize> prepared;
  clip->PrepareCompleted.Subscribe(Owner(clip), [&](VideoPlayer* player) { prepared.push_back(player->Size()); });
  clip->SetUrl(kClip);
  clip->Play();
  EXPECT_TRUE(clip->HasMedia());
  EXPECT_FALSE(clip->IsPlaying()) << "it plays once the file is read";
  ASSERT_TRUE(app.WaitUntil([&] { return clip->IsPlaying(); }));
  EXPECT_THAT(prepared, testing::ElementsAre(QSize(192, 192)));
  EXPECT_NE(Find::Named("View")->findChild<QObject*>(), nullptr) << "the view made its output";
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

TEST(VideoPlayer, AMissingFileIsAnErrorAndStartsNothing) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kScreen);
  VideoPlayer* clip = Clip();
  clip->SetUrl(app.Profile() + "/nothing.webm");
  clip->Play();
  EXPECT_EQ(app.ConsoleLines(Console::Level::Error).filter("VideoPlayer: cannot play").size(), 1);
  EXPECT_FALSE(clip->HasMedia()) << "the media stack is not started for it";
  app.Step(5);
  EXPECT_FALSE(clip->IsPrepared());
  EXPECT_FALSE(clip->IsPlaying());
}

}  // namespace
