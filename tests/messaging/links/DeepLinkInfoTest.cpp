#include "messaging/links/DeepLinkInfo.h"
#include "support/Driver.h"
#include "support/FakeTestLab.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

TEST(DeepLinkInfo, KnowsTheLinksMeantForThisApp) {
  const Driver app;
  const std::pair<QString, bool> cases[] = {
      {"msgcenter://playSound?sound=chime", true},
      {"APP://reload", true},
      {"ZorvoMessage://close", true},
      {"COMTEMBRIXKELTRUMSOLITAIRE://reload", true},
      {"https://keltrumsolitaire.links.example/r/abc", true},
      {"https://KeltrumSolitaire.Links.Example/", true},
      {"https://example.org/keltrumsolitaire.links.example", false},
      {"comtembrixkeltrummahjong://reload", false},
      {"labloop://run?scenario=1", true},
      {"content://lab.loops.companion/run", true},
      {"mailto:someone@example.org", false},
  };
  for (const auto& [link, targetsSelf] : cases) {
    EXPECT_EQ(DeepLinkInfo::Create(link).TargetsSelf(), targetsSelf) << link.toStdString();
  }
}

TEST(DeepLinkInfo, TellsTheDeviceLabsLinksAndTheMakersOtherApps) {
  const Driver app;
  const std::tuple<QString, bool, bool> cases[] = {
      // link, test loop, from another game
      {"labloop://run", true, false},
      {"labloop-complete://done", true, false},
      {"LabLoop://run", true, false},  // schemes are lower case once parsed
      {"content://lab.loops.companion/x", true, false},
      {"content://lab.loops.other/x", false, false},
      {"msgcenter://comtembrixkeltrummahjong?x=1", false, true},
      {"msgcenter://comtembrixkeltrumsolitaire", false, true},
      {"https://example.org/comtembrixkeltrummahjong", false, false},
      {"https://comtembrixkeltrummahjong/", false, false},
  };
  for (const auto& [link, isTestLoop, fromOtherGame] : cases) {
    const DeepLinkInfo info = DeepLinkInfo::Create(link);
    EXPECT_EQ(info.IsTestLoop(), isTestLoop) << link.toStdString();
    EXPECT_EQ(info.SourceWasOtherGame(), fromOtherGame) << link.toStdString();
  }
}

TEST(DeepLinkInfo, ReadsTheQueryByTheRulesOfLinks) {
  const std::tuple<QString, QString, std::optional<QString>> cases[] = {
      {"app://a?a=1&a=2", "a", "1,2"},
      {"app://a?x=%41+b", "x", "A b"},
      {"app://a?x=1%2B1", "x", "1+1"},
      {"app://a?x=caf%C3%A9", "x", "café"},
      {"app://a?", "a", std::nullopt},
      {"app://a?x=1&amp;y=2", "y", "2"},
      {"app://a?x=%26amp%3B", "x", "&amp;"},
      {"app://a?flag&x=1", "flag", std::nullopt},
      {"app://a?x=", "x", ""},
      {"app://a?x=a=b", "x", "a=b"},
      {"app://a?X=1", "x", std::nullopt},
  };
  for (const auto& [link, key, value] : cases) {
    EXPECT_EQ(DeepLinkInfo::Create(link).TryGetValue(key), value) << link.toStdString();
  }
  const DeepLinkInfo link = DeepLinkInfo::Create("app://a?k=v");
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy shares the parsed query, which this checks.
  const DeepLinkInfo copy = link;
  EXPECT_EQ(copy.TryGetValue("k"), "v");
  EXPECT_EQ(link.Host(), "a");
}

TEST(DeepLinkInfo, RefusesWhatIsNoAbsoluteUri) {
  Driver app;
  EXPECT_THAT([] { DeepLinkInfo::Create(""); }, Fails<ArgumentError>("deepLink"));
  for (const QString link : {"just/a/path", "app://a b?zorvo_code=K7Q2", "http://[::1"}) {
    app.ClearConsole();
    EXPECT_THAT([&] { DeepLinkInfo::Create(link); }, Fails<FormatError>()) << link.toStdString();
    EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
                ElementsAre(HasText("failed to create DeepLinkInfo, format invalid: '")));
    EXPECT_THAT(app.ConsoleLines().filter("K7Q2"), IsEmpty());
  }
}

TEST(DeepLinkInfo, LeavesTheCodesOfALinkOutOfItsLogText) {
  const std::pair<QString, QString> cases[] = {
      {"app://redeem?zorvo_action=refer&zorvo_code=K7Q2", "app://redeem?zorvo_action=refer&zorvo_code=<hidden>"},
      {"app://redeem?ZORVO_CODE=K7Q2&zorvo_code=B", "app://redeem?ZORVO_CODE=<hidden>&zorvo_code=<hidden>"},
      {"app://redeem?zorvo%5Fcode=K7Q2", "app://redeem?zorvo_code=<hidden>"},
      // Entities separate entries as the parser reads them.
      {"app://redeem?x=1&amp;zorvo_code=K7Q2", "app://redeem?x=1&zorvo_code=<hidden>"},
      {"app://redeem?x=1&amp;&amp;zorvo%5Fcode=K7Q2", "app://redeem?x=1&&zorvo_code=<hidden>"},
      {"app://redeem??zorvo_code=K7Q2", "app://redeem?zorvo_code=<hidden>"},
      {"app://redeem?zorvo_code", "app://redeem?zorvo_code"},
      {"app://redeem?sound=chime", "app://redeem?sound=chime"},
      {"not a link zorvo_code=K7Q2", "<hidden>"},
      {"app:// x?zorvo_code=K7Q2", "app:// x?<hidden>"},
      {"not a link", "not a link"},
  };
  for (const auto& [link, shown] : cases) EXPECT_EQ(DeepLinkInfo::ForLog(link), shown) << link.toStdString();
}

TEST(DeepLinkInfo, LeavesTheCodesOfTheLinksInAnyTextOut) {
  const std::pair<QString, QString> cases[] = {
      {R"({"action":"shareReferralUrl","url":"https://a.example/r?zorvo_action=redeem&zorvo_code=K7Q2"})",
       R"({"action":"shareReferralUrl","url":"https://a.example/r?zorvo_action=redeem&zorvo_code=<hidden>"})"},
      {"see https://a.example/?ZORVO_CODE=K7Q2#top and zorvo%5Fcode%3DB9 too",
       "see https://a.example/?ZORVO_CODE=<hidden>#top and zorvo%5Fcode%3D<hidden> too"},
      {"{'u': 'x?a=1&amp;zorvo_code=K7Q2'}", "{'u': 'x?a=1&amp;zorvo_code=<hidden>'}"},
      {R"({"action":"reload"})", R"({"action":"reload"})"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(DeepLinkInfo::HideSecretsIn(text), shown) << text.toStdString();
}

}  // namespace
