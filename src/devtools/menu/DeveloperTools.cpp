/*
 * Fills the developer menu with cheats, crash hooks, the emulator window, spring bone commands and
 * replay operations. `Register` just stores closures; most look up their tool when they are run,
 * in the open panel, in the scenes or in an autoplay object kept for the run. The text that a
 * closure returns becomes the outcome line, and the menu shows an error that it throws as a
 * failure. Cheats go on after their entry has returned, so their line tells that they started and
 * not how they ended.
 */
#include "devtools/menu/DeveloperTools.h"

#include <QCoreApplication>
#include <QPointer>

#include "devtools/autoplay/SolitaireAutoplay.h"
#include "devtools/cheats/ZorvoSdkCheats.h"
#include "devtools/hooks/CrashTester.h"
#include "devtools/hooks/EmulatorConfigHandler.h"
#include "devtools/menu/DeveloperMenu.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "framework/environment/EnvironmentHelper.h"
#include "ui/springs/SpringBoneAssigner.h"

namespace DeveloperTools {
namespace {

constexpr auto kCheats = "Cheats";
constexpr auto kCrashes = "Crash hooks";
constexpr auto kEmulator = "Backend emulator";
constexpr auto kSprings = "Spring bones";
constexpr auto kReplays = "Replays and the bot";
// Used for the label and for the call, so that the two agree.
constexpr int kJankFrameMs = 700;

// Looks the tool up on each run, since the panel is made afresh at every opening. `T` needs a
// `Q_OBJECT` of its own, or the error would name its base class.
template <class T>
T& InPanel() {
  T* tool = DeveloperMenu::Tool<T>();
  if (!tool)
    throw InvalidOperationError("The developer menu's panel has no " + QString(T::staticMetaObject.className()));
  return *tool;
}

/// The line for a cheat that has started, or for its refusal.
QString CheatStarted(const QString& what) {
  // The menu also opens in a debug build that is not a staging one, so the refusal can be seen
  // there. This picks the text and stops nothing itself.
  return EnvironmentHelper::IsStaging() ? what + " started" : "Refused: cheats are for staging builds only";
}

// Serves the cheats that take one float, passed as a pointer to member. The closure copies the
// label, the pointer and the value, because it outlives this call.
void AddCheat(const QString& label, void (ZorvoSdkCheats::*cheat)(float), float value) {
  DeveloperMenu::Add({kCheats, label, [=] {
                        (InPanel<ZorvoSdkCheats>().*cheat)(value);
                        return CheatStarted(label);
                      }});
}

void AddCheats() {
  // Written out because this cheat takes a count, which does not fit the float signature of
  // `AddCheat`.
  DeveloperMenu::Add({kCheats, "Level complete", [] {
                        InPanel<ZorvoSdkCheats>().RewardUserWithLevelComplete(1);
                        return CheatStarted("Level complete");
                      }});
  AddCheat("Fake level complete", &ZorvoSdkCheats::RewardUserWithFakeLevelComplete, 1);
  // The value is the multiplier: on the default single point, 2 awards 2 points where the entry
  // above awards 1.
  AddCheat("Fake level complete, x2", &ZorvoSdkCheats::RewardUserWithFakeLevelComplete, 2);
  AddCheat("Fake: can cash out", &ZorvoSdkCheats::RewardUserWithFakeLevelCompleteCashoutProgressCanCashOut, 1);
  AddCheat("Fake: cannot cash out", &ZorvoSdkCheats::RewardUserWithFakeLevelCompleteCashoutProgressCannotCashOut, 0.5F);
  DeveloperMenu::Add({kCheats, "Fake: cash-out bar full", [] {
                        InPanel<ZorvoSdkCheats>().RewardUserWithFakeLevelCompleteCashoutAlreadyFull();
                        return CheatStarted("Fake: cash-out bar full");
                      }});
}

void AddCrashHooks() {
  DeveloperMenu::Add({kCrashes, "Raise a test exception", [] {
                        // This throws, so the return below is not reached and the menu shows the
                        // error as a failed outcome.
                        InPanel<CrashTester>().CauseException();
                        return QString();
                      }});
  DeveloperMenu::Add({kCrashes, "Crash the app", [] {
                        InPanel<CrashTester>().CauseAccessViolationCrash();
                        return QString();
                      }});
  DeveloperMenu::Add({kCrashes, "Freeze the UI thread", [] {
                        InPanel<CrashTester>().CauseNativeAnrMainThread();
                        return QString("Asked the system to stall its UI thread");
                      }});
  DeveloperMenu::Add({kCrashes, QString("Slow frame (%1 ms)").arg(kJankFrameMs), [] {
                        // A static call, which works without a tester in the panel; the three
                        // entries above need one.
                        CrashTester::GenerateJankFrame(kJankFrameMs);
                        return QString("Asked the system for a slow frame");
                      }});
  DeveloperMenu::Add({kCrashes, "Print crash report keys", [] {
                        CrashTester::PrintCustomCrashReportKeys();
                        return QString("The crash report keys are on the console");
                      }});
}

void AddEmulator() {
  DeveloperMenu::Add({kEmulator, "Emulator window", [] {
                        // The handler hides its popup at start, and this shows it again. Once the
                        // window has been answered and destroyed, closing and reopening the menu
                        // makes a new one with the panel.
                        SceneObject::SetActive(InPanel<EmulatorConfigHandler>().configPopup, true);
                        return QString("The emulator window is open");
                      }});
}

SpringBoneAssigner& Assigner() {
  // Inactive objects are searched as well, so an assigner on a hidden item is found. The search is
  // repeated for each command, as the scene may have changed since the last one.
  auto* assigner = Find::OfType<SpringBoneAssigner>(Find::Inactive::Include);
  if (!assigner) throw InvalidOperationError("No scene holds a spring bone assigner");
  return *assigner;
}

void AddSpringCommands() {
  DeveloperMenu::Add({kSprings, "Mark children as spring bones", [] {
                        Assigner().MarkChildren();
                        return QString();
                      }});
  DeveloperMenu::Add({kSprings, "Remove all springs", [] {
                        Assigner().RemoveAllSprings();
                        return QString();
                      }});
}

/// One for the run, so that a routine started from the menu goes on after it closes, and the next one stops it.
SolitaireAutoplay& Autoplay() {
  // Made on first use and owned by the application object, which deletes it at the end. The
  // `QPointer` turns null if the object goes earlier, and the next call then makes another.
  static QPointer<SolitaireAutoplay> autoplay;
  if (!autoplay) autoplay = new SolitaireAutoplay(QCoreApplication::instance());
  return *autoplay;
}

// The operation's bool picks the line: `outcome` for true, the label with "failed" for false. The
// entry is limited to the game scene, which the menu tests when it is enabled.
void AddReplay(const QString& label, bool (SolitaireAutoplay::*operation)(), const QString& outcome) {
  DeveloperMenu::Add({kReplays, label,
                      [=] {
                        // What went wrong is in the operation's alert.
                        return (Autoplay().*operation)() ? outcome : label + " failed";
                      },
                      DeveloperMenu::Where::GameScene});
}

void AddReplays() {
  AddReplay("Save replay", &SolitaireAutoplay::SaveReplay, "The game's moves are in the data folder's replay.json");
  AddReplay("Run last replay", &SolitaireAutoplay::RunLastReplay, "The last replay plays");
  AddReplay("Run to almost win", &SolitaireAutoplay::RunToAlmostWin, "A game plays to nearly won");
  AddReplay("Run to auto-win", &SolitaireAutoplay::RunToAutoWin, "A game plays to its automatic finish");
  AddReplay("Play using hints (tap)", &SolitaireAutoplay::PlayUsingHintsTap, "The bot plays by taps");
  AddReplay("Play using hints (drag)", &SolitaireAutoplay::PlayUsingHintsDrag, "The bot plays by drags");
  AddReplay("Print cards in flight", &SolitaireAutoplay::PrintCardsInFlight, "The cards in flight are on the console");
}

}  // namespace

void Register() {
  // The registry stays empty where the menu is not available, so call this once the build's
  // environment is known.
  if (!DeveloperMenu::IsAvailable()) return;
  // The order of these calls sets the order of the sections, unless another feature added one of
  // them before. Calling `Register` again replaces the entries and makes no doubles.
  AddCheats();
  AddCrashHooks();
  AddEmulator();
  AddSpringCommands();
  AddReplays();
}

}  // namespace DeveloperTools
