/*
 * Runs avatar tiles on a stage against a test server and checks what they show, when they spin and
 * how often they download. The AvatarTiles fixture serves a red and a blue picture and one broken
 * file; its tests start a tile through one of the Initialize methods, wait until it is done, and
 * read the result through Shown, Spins and RequestsFor. Cache loads a picture beforehand, which is
 * how the order of two downloads is steered. The last test covers the category list that builds
 * such tiles.
 */
#include <QBuffer>

#include "accounts/profile/AvatarCategoryList.h"
#include "accounts/profile/UserAvatarHandler.h"
#include "data/models/IProfile.h"
#include "engine/scene/Find.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "support/TestWebServer.h"
#include "ui/cache/ZorvoCache.h"

using namespace testing;

namespace {

constexpr auto kUnavailable = "qrc:/art/avatars/unavailable.svg";

// A solid 8 by 8 picture, encoded in memory, so the tests need no picture files.
QByteArray PngOf(QColor colour) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

struct Profile : IProfile {
  explicit Profile(QString url) : url(std::move(url)) {}
  QString AvatarUrl() const override { return url; }
  QString url;
};

/// A tile on the stage, with pictures from a server of the test's own. The app waits for what is in flight within
/// each frame, so a download that overtakes another is one whose picture the cache has already.
class AvatarTiles : public Test {
 protected:
  AvatarTiles() {
    for (const char* name : {"red", "blue"}) {
      server.Serve(QByteArray("/avatars/") + name + ".png", {.body = PngOf(QColor(name)), .type = "image/png"});
    }
    // Announced as a PNG but not decodable, so that the failure lies in the content and not in a
    // missing file.
    server.Serve("/avatars/broken.png", {.body = "no picture", .type = "image/png"});
    QQuickItem* item = app.Instantiate(R"(Item {
      width: 540; height: 960
      AvatarTile { objectName: "Tile"; x: 100; y: 100; width: 120; height: 120 }
    })");
    tile = Find::InChildren<UserAvatarHandler>(item);
  }

  QString AvatarUrl(const QString& name) const { return server.At("/avatars/" + name + ".png").toString(); }
  UserAvatar Avatar(const QString& name) const { return {"Test", name, AvatarUrl(name)}; }
  QString Shown() const {
    // Without a sprite the image item shows its own source, such as the unavailable picture;
    // otherwise the texture's name is cut at its first dot, so "red.png" gives "red".
    if (!tile->ShownSprite()) return tile->image->property("source").toString();
    return tile->ShownSprite().GetTexture().Name().section('.', 0, 0);
  }
  bool Spins() const { return tile->selfLoadingSpinner->isVisible(); }
  void Settle() {
    ASSERT_TRUE(app.WaitUntil([&] { return !tile->IsDownloading(); }, 5));
  }
  void Cache(const QString& name) { app.Await(ZorvoCache::DownloadAsync(AvatarUrl(name))); }
  int RequestsFor(const QString& name) const {
    return static_cast<int>(server.RequestsFor(("/avatars/" + name).toUtf8()).size());
  }

  Driver app;
  TestWebServer server;
  UserAvatarHandler* tile = nullptr;
};

TEST_F(AvatarTiles, ShowTheirAvatarAfterASpinnerAndDoNotFetchTheSameOneTwice) {
  EXPECT_EQ(Shown(), kUnavailable);
  tile->InitializePickable({}, Avatar("red"), nullptr, true);
  EXPECT_TRUE(Spins());
  tile->InitializePickable({}, Avatar("red"), nullptr, false);
  EXPECT_TRUE(Spins()) << "the same avatar keeps its download and its spinner";
  Settle();
  EXPECT_EQ(Shown(), "red");
  EXPECT_FALSE(Spins());
  EXPECT_EQ(RequestsFor("red"), 1);

  // A null profile takes the avatar away again, picture and record alike.
  tile->InitializeFromProfile(nullptr, true);
  EXPECT_EQ(Shown(), kUnavailable);
  EXPECT_EQ(tile->AvatarInfo(), UserAvatar());
}

class DownloadOrder : public AvatarTiles, public WithParamInterface<bool> {};

TEST_P(DownloadOrder, LeavesTheSecondOfTwoAvatarsWhicheverDownloadEndsFirst) {
  const bool secondEndsFirst = GetParam();
  // The cached picture needs no further request, so its download ends before the other's.
  Cache(secondEndsFirst ? "blue" : "red");
  tile->InitializePickable({}, Avatar("red"), nullptr, true);
  tile->InitializePickable({}, Avatar("blue"), nullptr, true);
  EXPECT_EQ(tile->AvatarInfo(), Avatar("blue")) << "at once, before its picture comes";
  EXPECT_TRUE(Spins());
  Settle();
  // Leaves time for a late red picture, which must not replace the blue one.
  app.StepBy(1);
  EXPECT_EQ(Shown(), "blue");
  EXPECT_FALSE(Spins());
  // One request each: the cached one was fetched by Cache, the other by the tile.
  EXPECT_EQ(RequestsFor("red") + RequestsFor("blue"), 2);
}

INSTANTIATE_TEST_SUITE_P(, DownloadOrder, Bool());

TEST_F(AvatarTiles, ACancelledDownloadLeavesThePictureToWhoeverCancelledIt) {
  tile->InitializePickable({}, Avatar("red"), nullptr, true);
  tile->InitializeUnavailable({}, nullptr);
  EXPECT_FALSE(Spins());
  EXPECT_FALSE(tile->IsDownloading());
  // The red request goes out all the same; time passes so that its answer, if it still comes,
  // could show itself.
  app.StepBy(1);
  EXPECT_EQ(RequestsFor("red"), 1);
  EXPECT_EQ(Shown(), kUnavailable);
}

struct Failure {
  const char* url;
  const char* why;
};

class FailedDownloads : public AvatarTiles, public WithParamInterface<Failure> {};

TEST_P(FailedDownloads, EndOnTheUnavailablePictureWithoutASpinner) {
  // The parameters are built before any server runs, so its origin is put in only here; the ftp
  // one has nothing to replace.
  const QString url = QString(GetParam().url).replace("SERVER", server.Origin().toString());
  const AvatarPickHandler picks{&app.Window(), [](UserAvatarHandler*) {}};
  tile->InitializePickable(picks, {"Test", "broken", url}, nullptr, true);
  EXPECT_TRUE(app.WaitUntil([&] { return !tile->IsDownloading(); }, 5)) << GetParam().why;
  EXPECT_EQ(Shown(), kUnavailable);
  EXPECT_FALSE(Spins());
  EXPECT_EQ(tile->AvatarInfo(), UserAvatar()) << "so that the next initialisation tries again";
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText(UserAvatarHandler::kDownloadSource)));
}

INSTANTIATE_TEST_SUITE_P(, FailedDownloads,
                         Values(Failure{"SERVER/avatars/missing.png", "not found"},
                                Failure{"SERVER/avatars/broken.png", "no picture"},
                                Failure{"ftp://example.com/a.png", "an address the cache refuses"}));

TEST_F(AvatarTiles, TakeTheirPictureFromAProfileAndRefuseAMalformedAddressBeforeChangingAnything) {
  tile->InitializeFromProfile(nullptr, true);
  const Profile noPicture("");
  tile->InitializeFromProfile(&noPicture, true);
  EXPECT_FALSE(tile->IsDownloading()) << "no avatar already, so nothing changes";

  const Profile red(AvatarUrl("red"));
  tile->InitializeFromProfile(&red, true);
  Settle();
  EXPECT_EQ(Shown(), "red");

  const AvatarPickHandler picks{&app.Window(), [](UserAvatarHandler*) {}};
  // A relative address is refused with an exception, and the checks after it show that the red
  // avatar stayed untouched.
  const Profile malformed("avatars/red.png");
  EXPECT_THROW(tile->InitializeFromProfile(&malformed, true, picks), FormatError);
  EXPECT_EQ(Shown(), "red");
  EXPECT_EQ(tile->AvatarInfo(), Avatar("red"));

  // The same profile changed nothing earlier; now it differs from the red avatar, so a download is
  // started and fails.
  tile->InitializeFromProfile(&noPicture, true);
  EXPECT_TRUE(app.WaitUntil([&] { return !tile->IsDownloading(); }, 5));
  EXPECT_EQ(Shown(), kUnavailable) << "an empty address is tried, and fails";
}

TEST_F(AvatarTiles, PickOnATapButNotOnADragAndLeaveThePressAloneWhenNotPickable) {
  QQuickItem* root = app.Instantiate(R"(Item {
    width: 540; height: 960
    property int presses
    AbstractButton {
      objectName: "Behind"; x: 100; y: 400; width: 120; height: 120
      onClicked: parent.presses++
      AvatarTile { objectName: "On Button"; anchors.fill: parent }
    }
  })");
  int picks = 0;
  // Counts only when the handler is given this very tile.
  tile->InitializePickable({&app.Window(), [&](UserAvatarHandler* picked) { picks += picked == tile; }}, Avatar("red"),
                           nullptr, true);
  app.Tap(QPointF(160, 160));
  // Both ends lie inside the tile, which spans 100 to 220 in each direction, so only the movement
  // keeps this from being a pick.
  app.Drag({160, 140}, {160, 200});
  EXPECT_EQ(picks, 1);

  // The inner tile was never made pickable, so the press must reach the button around it.
  app.Tap("Behind");
  EXPECT_EQ(root->property("presses").toInt(), 1) << "the button's own tile takes no press";
}

TEST(AvatarCategoryList, MakesDownloadingTilesThatForwardItsDragsAndHidesAnEmptyLabelForGood) {
  Driver app;
  QQuickItem* root = app.Instantiate(R"(Item {
    width: 540; height: 960
    Item { id: target; objectName: "Target" }
    AvatarCategory { objectName: "List"; width: 400; handler.dragTarget: target }
  })");
  auto* list = Find::InChildren<AvatarCategoryList>(root);
  list->SetCategoryName("Animals");
  EXPECT_EQ(list->categoryLabelText->property("text").toString(), "Animals");
  // The spinner and the drag target are checked right away, so these pictures need not arrive.
  UserAvatarHandler* first = list->AddPickableEntry({}, {"Animals", "fox", "http://127.0.0.1:1/fox.png"});
  list->AddPickableEntry({}, {"Animals", "owl", "http://127.0.0.1:1/owl.png"});
  EXPECT_EQ(first->DragTarget(), Find::Named("Target"));
  EXPECT_TRUE(first->selfLoadingSpinner->isVisible());
  EXPECT_EQ(SceneObject::ChildrenOf(list->listContent).size(), 2);

  list->Clear();
  // Removal may take until the next frame, so the count comes after a step.
  app.Step();
  EXPECT_THAT(SceneObject::ChildrenOf(list->listContent), IsEmpty());
  list->SetCategoryName("");
  EXPECT_FALSE(list->categoryLabelEntry->isVisible());
  // The text is still written, but a label hidden once by an empty name does not come back.
  list->SetCategoryName("Cards");
  EXPECT_EQ(list->categoryLabelText->property("text").toString(), "Cards");
  EXPECT_FALSE(list->categoryLabelEntry->isVisible());
}

}  // namespace
