/*
 * Checks the records kept about ads: the journal of loads and displays, the monitor that listens
 * to a journal and decides on reports, the waterfall as text, and the stored form of the last
 * report's time. A journal counts each outcome, writes it to the console or analytics and raises
 * an event, to which the monitor can be subscribed. The time of the last report passes through the
 * preferences as text, so a monitor built later finds it there.
 */
#include "ads/AdBench.h"
#include "ads/controllers/BannedAdController.h"
#include "ads/metrics/AdMetricMonitor.h"
#include "ads/metrics/BinaryDate.h"
#include "ads/metrics/WaterfallText.h"
#include "engine/core/Lifetime.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

using namespace testing;

namespace {

class AdJournals : public AdBench {
 protected:
  // Every journal needs a controller as its owner, and this one serves for journals of all
  // formats. As a fixture member it outlives the journals made inside the tests.
  BannedAdController owner{Units(), AdType::Banner};
};

TEST_F(AdJournals, RecentTimesAreCutBackToTheNewestTenAtTwenty) {
  AdMetrics metrics(AdType::Rewarded, owner);
  // With nothing logged yet the ratio is 1, not a division by zero.
  EXPECT_EQ(metrics.SuccessRatio(), 1);
  EXPECT_THAT(metrics.ToString(), HasText(">Success rate: 100.00%"));
  // The twentieth time fills the list, which is then cut to 11 through 20; their mean is (11 + 20)
  // / 2 = 15.5.
  for (int i = 1; i <= 20; ++i) metrics.LogLoadSuccess(AdMediation::AdInfo(), float(i));
  EXPECT_EQ(metrics.AverageLoadTime(), 15.5F) << "11 to 20";
  EXPECT_EQ(metrics.MinLoadTime(), 11);
  // The cut happens only on reaching twenty, not on each entry past ten, so 11 stays in the list
  // beside 21.
  metrics.LogLoadSuccess(AdMediation::AdInfo(), 21);
  EXPECT_EQ(metrics.MinLoadTime(), 11) << "the 21st leaves eleven";
  EXPECT_THAT(metrics.ToString(), HasText("-->Last 5 load times: 17.00,18.00,19.00,20.00,21.00"));
  // A failure without error details is logged with code -1 and an empty message. It leaves the
  // load count at 21, which covers successes only, and lowers the ratio to 21 of 22.
  metrics.LogLoadFailure(std::nullopt, 3);
  EXPECT_EQ(metrics.LoadCount(), 21);
  EXPECT_NEAR(metrics.SuccessRatio(), 21.0 / 22, 1e-6);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("LoadFailed(3.00 s), c: -1 - <empty>")));
}

TEST_F(AdJournals, AListenerThatThrowsNeverReachesTheController) {
  AdMetrics metrics(AdType::Interstitial, owner);
  const Lifetime listening;
  // The exception is caught and logged inside the journal, so the failure is still counted and
  // still sent to analytics.
  metrics.OnMetricEvent().Subscribe(listening, [] { throw InvalidOperationError("a broken listener"); });
  metrics.LogDisplayFailure(AdMediation::AdInfo{.networkName = "net"}, std::nullopt);
  EXPECT_EQ(metrics.DisplayFailureCount(), 1);
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("a broken listener")));
  EXPECT_THAT(Sent("ad_failed_to_display"),
              ElementsAre(Json::parse(R"({"ad_type": "Interstitial", "error_code": -1, "ad_network_name": "net",
                                          "ad_creative_id": ""})")));
}

TEST_F(AdJournals, TheWaterfallIsWrittenOutWithEveryCredentialMasked) {
  const AdMediation::WaterfallInfo waterfall{
      .name = "Main",
      .testName = "B",
      .latencyMillis = 310,
      .networkResponses = {{.mediatedNetwork = "Alpha",
                            .adLoadState = "FailedToLoad",
                            .latencyMillis = 200,
                            .credentials = {{"app_key", QString("s3cret-app")},
                                            {"placements", QList<std::pair<QString, QString>>{{"banner", "s3cret-p"}}}},
                            .error = AdMediation::NetworkError{.code = 204,
                                                               .message = "no fill",
                                                               .adLoadFailureInfo = "timeout",
                                                               .mediatedNetworkErrorCode = 3,
                                                               .mediatedNetworkErrorMessage = "empty"}}}};
  // Masking reaches into nested dictionaries: the names app_key and banner stay readable while
  // both values are replaced. A nested dictionary is written on the line of its parent, prefix
  // included, which is why one expected line holds two arrows.
  EXPECT_THAT(WaterfallText::Lines(waterfall),
              ElementsAre("->Last Waterfall:", "-->Name: Main; TestName B; Latency 310", "-->Network Responses",
                          "--->MediatedNetwork: Alpha", "---->AdLoadState: FailedToLoad, latency 200",
                          "---->Credentials", "----->app_key = <masked>", "----->Dictionary----->banner = <masked>",
                          "---->ERROR code: 204; no fill", "----->LoadFailureInfo: timeout", "----->Code: 3; empty"));
  // A waterfall without responses and no waterfall at all are told apart, each with its own text.
  EXPECT_THAT(WaterfallText::Lines(AdMediation::WaterfallInfo()),
              Contains("--->No information about waterfall network responses available!"));
  EXPECT_THAT(WaterfallText::Lines(std::nullopt), ElementsAre("->Last Waterfall: <no last known waterfall info>"));
}

TEST_F(AdJournals, BannerFailuresNeverTriggerAReport) {
  const auto banner = std::make_shared<AdMetrics>(AdType::Banner, owner);
  // Only the banner journal is handed over, so nothing but its thirty failures could set off a
  // report.
  AdMetricMonitor monitor({}, {}, banner, *RemoteConfig::Instance());
  banner->OnMetricEvent().Subscribe(&monitor, &AdMetricMonitor::OnMetricEvent);
  for (int i = 0; i < 30; ++i) banner->LogLoadFailure(FakeAdMediation::NoFillError(), 5);
  EXPECT_THAT(Sent("ad_metrics"), IsEmpty());
  // Banner failures show N/A in place of the five seconds passed in, unlike the rewarded failure
  // above, which shows its 3.00.
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error), Contains(HasText("LoadFailed(N/A s), c: 204 - No fill")));
}

TEST_F(AdJournals, TheReportTimeIsStoredAsTicksSinceYearOneMarkedUtc) {
  const QDateTime start{{2026, 3, 2}, {12, 0}, Qt::UTC};
  // 639 080 496 000 000 000 ticks, with the kind's bit 62 set.
  EXPECT_EQ(BinaryDate::ToBinary(start), 639'080'496'000'000'000LL | (1LL << 62));
  EXPECT_EQ(BinaryDate::FromBinaryText(QString::number(BinaryDate::ToBinary(start))), start);
  // Text without the kind bit is read as well, and the result is still in UTC.
  EXPECT_EQ(BinaryDate::FromBinaryText("621355968000000000"), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
  EXPECT_THAT([] { BinaryDate::FromBinaryText("yesterday"); }, Fails<FormatError>());
  // This is 2^62 - 1: it parses as a number, but its ticks lie beyond the year 9999, hence a range
  // error and not a format error.
  EXPECT_THAT([] { BinaryDate::FromBinaryText("4611686018427387903"); }, Fails<ArgumentOutOfRangeError>());

  // Unreadable, it counts as 1970, so that a report may follow at once; one from just now must wait.
  Preferences::SetString(AdMetricMonitor::kLastReportKey, "yesterday");
  EXPECT_TRUE(AdMetricMonitor({}, {}, {}, *RemoteConfig::Instance()).IsReportAvailable());
  EXPECT_THAT(app.ConsoleLines(), Contains(HasText("AdMetricMonitor: failed to parse last report date")));
  Preferences::SetString(AdMetricMonitor::kLastReportKey, QString::number(BinaryDate::ToBinary(Time::UtcNow())));
  EXPECT_FALSE(AdMetricMonitor({}, {}, {}, *RemoteConfig::Instance()).IsReportAvailable());
}

}  // namespace
