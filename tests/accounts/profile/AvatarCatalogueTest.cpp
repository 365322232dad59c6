/*
 * Downloads the avatar list and then each picture through the cache, checking that the hashes are
 * well formed and distinct and the pictures are 256 pixels square and round.
 */
#include "data/models/UserAvatarList.h"
#include "support/Driver.h"
#include "ui/cache/Sha256Hash.h"
#include "ui/cache/ZorvoCache.h"

namespace {

TEST(AvatarCatalogue, OffersAtLeastADozenRoundPicturesNamedByTheirContent) {
  Driver app;
  app.Start();
  const UserAvatarList::Avatars catalogue = app.Await(UserAvatarList::Instance()->DownloadAvatarsAsync());
  ASSERT_GE(catalogue->size(), 12U);
  QSet<QString> hashes;
  for (const UserAvatar& avatar : *catalogue) {
    ASSERT_TRUE(avatar.IsValid());
    const QString url = avatar.Url().value_or("");
    const QString hash = avatar.AvatarHash().value_or("");
    SCOPED_TRACE(url.toStdString());
    ASSERT_TRUE(Sha256Hash::IsHash(hash));
    hashes.insert(hash);
    // A picture whose content does not match its name would fail the cache's check.
    const Texture texture = app.Await(ZorvoCache::DownloadTextureAsync(url, false, false));
    ASSERT_EQ(texture.Width(), 256);
    ASSERT_EQ(texture.Height(), 256);
    const QImage& pixels = texture.Pixels();
    // The centre is (128, 128) and the radius at most 128, while this pixel lies about 178 away.
    EXPECT_EQ(qAlpha(pixels.pixel(2, 2)), 0) << "round, so its corners are clear";
    EXPECT_EQ(qAlpha(pixels.pixel(128, 128)), 255);
  }
  // The set drops repeats, so a picture listed twice makes it smaller.
  EXPECT_EQ(hashes.size(), qsizetype(catalogue->size()));
}

}  // namespace
