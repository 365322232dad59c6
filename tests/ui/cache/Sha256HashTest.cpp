/*
 * Checks the SHA-256 value type against one published digest, reached through text, bytes, streams
 * and files, and then the download handler that hashes a body while writing it to disk. The digest
 * of "abc" ties the tests together: the handler is fed the same three bytes in pieces, so its hash
 * and the hash of the file it wrote must both equal that constant. Failures are checked by error
 * type and message.
 */
#include <QBuffer>
#include <QTemporaryDir>

#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/cache/DownloadHandlerFileHash.h"
#include "ui/cache/Sha256Hash.h"

namespace {

constexpr auto kAbcDigest = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";

TEST(Sha256Hash, GivesThePublishedDigestOfAbcFromTextBytesAndStreams) {
  EXPECT_EQ(Sha256Hash::CreateFromText("abc").Value(), kAbcDigest);
  EXPECT_EQ(Sha256Hash::CreateFromBytes("abc").Value(), kAbcDigest);
  // Longer than one block of the stream, read from where the stream stands.
  QByteArray data = "skip" + QByteArray(25'000, 'x');
  QBuffer buffer(&data);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  // Puts the stream behind the four bytes of "skip", so hashing from the start would give another
  // digest than data.mid(4).
  buffer.seek(4);
  EXPECT_EQ(Sha256Hash::CreateFromStream(buffer), Sha256Hash::CreateFromBytes(data.mid(4)));
  EXPECT_FALSE(buffer.isOpen());
  EXPECT_THAT([] { Sha256Hash::CreateFromFile("/nonexistent/file"); }, Fails<Error>("could not open"));
}

TEST(Sha256Hash, RecognisesHexAnyOtherSixtyFourHashCharactersAndBase64OfThirtyTwoBytes) {
  const QString lower = QString(kAbcDigest).toLower();
  const QByteArray digest = QByteArray::fromHex(QByteArray(kAbcDigest));
  const struct {
    QString text;
    std::optional<QString> value;
  } cases[] = {
      {lower, kAbcDigest},
      {QString(64, 'Z'), QString(64, 'Z')},
      {QString(62, 'a') + "--", QString(62, 'A')},
      {QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)),
       kAbcDigest},
      {QString::fromLatin1(digest.toBase64()), kAbcDigest},
      {lower.left(63), std::nullopt},
      {lower + "0", std::nullopt},
      {"hello", std::nullopt},
      {QString::fromLatin1(digest.left(31).toBase64()), std::nullopt},
      {QString(63, 'a') + "_", std::nullopt},
      {"", std::nullopt},
  };
  // Two dashes in a text of 64 characters are dropped and the rest is put in upper case, while an
  // underscore there is refused. Base64 counts by its decoded length: 31 bytes also take 44
  // characters once padded, as 32 do, and still are no hash.
  for (const auto& [text, value] : cases) {
    const auto hash = Sha256Hash::IsHash(text);
    EXPECT_EQ(hash ? std::optional(hash->Value()) : std::nullopt, value) << text.toStdString();
  }
}

TEST(Sha256Hash, EqualsTheTextAsItStandsButComparesAsItsValue) {
  const Sha256Hash abc = Sha256Hash::CreateFromText("abc");
  const QString lower = QString(kAbcDigest).toLower();
  EXPECT_TRUE(abc.Equals(QString(kAbcDigest)));
  EXPECT_FALSE(abc.Equals(lower));
  EXPECT_EQ(abc.CompareTo(lower), 0);
  EXPECT_EQ(abc.CompareTo("not a hash"), -1);
  EXPECT_LT(Sha256Hash::CreateFromText("abc").CompareTo(QString(64, 'C')), 0);
}

TEST(Sha256Hash, DrawsNoncesAsBase64UrlWithoutPadding) {
  EXPECT_THAT([] { Sha256Hash::GenerateNonce(0); }, Fails<ArgumentOutOfRangeError>("byteCount must be positive"));
  const QString nonce = Sha256Hash::GenerateNonce(32);
  // 32 bytes are 256 bits, and at six bits a character that takes 42 full characters and one
  // partial one, 43 without padding.
  EXPECT_EQ(nonce.size(), 43);
  EXPECT_TRUE(std::ranges::all_of(nonce, [](QChar c) { return c.isLetterOrNumber() || c == '-' || c == '_'; }));
  EXPECT_NE(nonce, Sha256Hash::GenerateNonce(32));
}

TEST(DownloadHandlerFileHash, WritesAndHashesWhatPassesAndMakesTheFolderOfItsFile) {
  Driver app;
  const QTemporaryDir scratch;
  const QString path = scratch.filePath("not/there/yet.temp");
  const auto handler = app.Await(DownloadHandlerFileHash::CreateAsync(path, 1024));
  EXPECT_THAT([&] { handler->Hash(); }, Fails<InvalidOperationError>("download is not finished"));
  EXPECT_TRUE(handler->ReceiveData("ab", 2));
  // The length and not the text decides what counts: only "c" is taken from "cd", which completes
  // "abc".
  EXPECT_TRUE(handler->ReceiveData("cd", 1));
  handler->CompleteContent();
  EXPECT_TRUE(handler->IsDone());
  EXPECT_EQ(handler->Hash().Value(), kAbcDigest);
  EXPECT_EQ(Sha256Hash::CreateFromFile(path).Value(), kAbcDigest);
}

}  // namespace
