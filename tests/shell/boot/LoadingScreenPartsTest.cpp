/*
 * Checks parts of the loading screen outside of it, each built from inline QML in an empty scene.
 * Trivia cards are read back through their labels, and a cover laid over a button shows, by the
 * taps that reach the button, when input passes.
 */
#include <QRegularExpression>

#include "engine/input/AbstractButton.h"
#include "shell/boot/AnimationUnload.h"
#include "shell/boot/LoadingScreenTrivia.h"
#include "support/Driver.h"

namespace {

TEST(LoadingScreenTrivia, ShowsOneOfItsFactsWithANumberOfAsManyRandomDigits) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  // The facts go unquoted into a QML list, so callers bring their own quotes, and an empty string
  // makes an empty list. A new card is built on every call.
  const auto showTrivia = [&](const QString& facts, int digits) {
    QQuickItem* card = app.Instantiate(QString(R"(
      Column {
        LoadingScreenTrivia {
          triviaText: fact
          triviaFactNumberText: number
          facts: TriviaFactsAsset { triviaFacts: [%1] }
          numRandomDigits: %2
        }
        Label { id: fact; objectName: "Fact" }
        Label { id: number; objectName: "Number" }
      })")
                                           .arg(facts)
                                           .arg(digits));
    const auto textOf = [&](const char* name) { return Find::AtPath(card, name)->property("text").toString(); };
    return std::pair(textOf("Fact"), textOf("Number"));
  };
  for (int shown = 0; shown < 10; ++shown) {
    const auto [fact, number] = showTrivia("\"Kings fill empty columns.\"", 4);
    EXPECT_EQ(fact, "Kings fill empty columns.");
    // The number is random, hence the ten rounds. With four digits, "#7", "#4821" and a bare "#"
    // match, while "#0427" fails for its leading zero.
    EXPECT_TRUE(QRegularExpression("^#([1-9]\\d{0,3})?$").match(number).hasMatch()) << qPrintable(number);
  }
  EXPECT_EQ(showTrivia("", 0), std::pair(QString(), QString("#")));
  EXPECT_EQ(LoadingScreenTrivia::FactNumberText(42), "#42");
}

TEST(LoadingScreenParts, TriviaIsOffAndTheClipsLetInputThroughOnlyWhileTheyLeave) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  int taps = 0;
  QQuickItem* scene = app.Instantiate(R"(
    Item {
      anchors.fill: parent
      PillButton { objectName: "Beneath"; text: "Beneath" }
      Item {
        id: cover
        anchors.fill: parent
        AnimationUnload { canvasGroup: cover }
        TriviaManager { enableIfTriviaMode: [trivia, null]; disableIfTriviaMode: [plain] }
        InputBlocker {}
        Item { id: trivia; objectName: "Trivia" }
        Item { id: plain; objectName: "Plain"; visible: false }
      }
    })");
  qobject_cast<AbstractButton*>(Find::Named("Beneath"))->Clicked.Subscribe(Owner::App(), [&] { ++taps; });
  // The QML starts with Trivia visible and Plain hidden, so both results are the work of the
  // TriviaManager. The null in its list must do no harm.
  EXPECT_FALSE(Find::Named("Trivia"));
  EXPECT_TRUE(Find::Named("Plain"));

  auto* clips = Find::InChildren<AnimationUnload>(scene);
  // One tap per value: 1 and 7 block and 0 lets the tap through, which makes a count of 1. Any
  // handling that took just 1 as blocking would count 2.
  for (const int blocks : {1, 0, 7}) {
    clips->SetRaycastBlocking(blocks);
    app.Tap(QPointF(40, 20));
  }
  EXPECT_EQ(taps, 1);
}

}  // namespace
