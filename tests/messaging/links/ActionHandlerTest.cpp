#include "messaging/links/ActionHandler.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// Takes the action "playSound", noting each link it carried out.
class PlaySound final : public ActionHandler {
 public:
  QString ActionName() const override { return "playSound"; }
  Task<bool> HandleAction(DeepLinkInfo link, EventArgsPtr) override {
    carried << link.ToString();
    co_return true;
  }

  QStringList carried;
};

TEST(ActionHandler, TakesOnlyTheLinksForThisAppThatNameItsActionInAnyLetterCase) {
  struct Case {
    QString link;
    bool isTaken;
    /// Its line of the comparison; none when the link was not for this app.
    std::optional<QString> line;
  };
  const Case cases[] = {
      {"msgcenter://playSound?sound=chime", true, "ActionHandler: action playsound -> checking against playsound"},
      {"APP://PLAYSOUND", true, "ActionHandler: action playsound -> checking against playsound"},
      {"zorvomessage://reload", false, "ActionHandler: action reload -> checking against playsound"},
      {"https://playsound/", false, std::nullopt},
      {"https://example.org/playSound", false, std::nullopt},
  };
  Driver app;
  for (const Case& test : cases) {
    app.ClearConsole();
    PlaySound handler;
    EXPECT_EQ(app.Await(handler.Handle(DeepLinkInfo::Create(test.link), EventArgs::Empty())), test.isTaken)
        << test.link.toStdString();
    EXPECT_THAT(handler.carried, SizeIs(test.isTaken ? 1 : 0)) << test.link.toStdString();
    const QStringList lines = app.ConsoleLines(Console::Level::Log).filter("ActionHandler:");
    if (test.line) {
      EXPECT_THAT(lines, ElementsAre(*test.line)) << test.link.toStdString();
    } else {
      EXPECT_THAT(lines, IsEmpty()) << test.link.toStdString();
    }
  }
}

}  // namespace
