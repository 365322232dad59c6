/*
 * Checks that an address survives the way into its LNURL text and back, and that a text which is
 * not intact decodes to no value.
 */
#include <gmock/gmock.h>

#include "local/device/Lnurl.h"

namespace {

// The example of the withdrawal link's own description, which any wallet reads.
constexpr auto kPublished =
    "LNURL1DP68GURN8GHJ7UM9WFMXJCM99E3K7MF0V9CXJ0M385EKVCENXC6R2C35XVUKXEFCV5MKVV34X5EKZD3EV56NYD3HXQURZEPEXEJXXEPNXSCR"
    "VWFNV9NXZCN9XQ6XYEFHVGCXXCMYXYMNSERXFQ5FNS";
constexpr auto kPublishedAddress =
    "https://service.com/api?q=3fc3645b439ce8e7f2553a69e5267081d96dcd340693afabe04be7b0ccd178df";

TEST(Lnurl, ReadsThePublishedExampleInEitherCaseAndWritesItBack) {
  EXPECT_EQ(Lnurl::Decode(kPublished), QUrl(kPublishedAddress));
  EXPECT_EQ(Lnurl::Decode(QString(kPublished).toLower()), QUrl(kPublishedAddress));
  EXPECT_EQ(Lnurl::Encode(QUrl(kPublishedAddress)), kPublished);
  // A plain local address with a port and a long path, the shape a test server's page has.
  const QUrl local("http://127.0.0.1:4123/lnurl/withdraw/" + QString(64, 'a'));
  EXPECT_EQ(Lnurl::Decode(Lnurl::Encode(local)), local);
}

TEST(Lnurl, RefusesWhatIsNotAnIntactLink) {
  QString damaged = kPublished;
  // Q and P both belong to the bech32 alphabet, so the checksum alone can reveal this change.
  damaged[20] = damaged[20] == 'Q' ? 'P' : 'Q';
  QString mixed = kPublished;
  // The character here is a G. Bech32 allows either case but not both in one text.
  mixed[10] = mixed[10].toLower();
  for (const QString& text :
       {damaged, mixed, QString("LNURL1"), QString(), QString("LNBC1") + QString(kPublished).mid(6),
        QString(kPublished).insert(12, 'b'), QString(kPublished) + "!"}) {
    EXPECT_EQ(Lnurl::Decode(text), std::nullopt) << text.toStdString();
  }
}

}  // namespace
