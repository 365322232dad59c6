// A seeded monkey taps, drags and types across the whole app while the server fails, stalls and sends damaged
// answers, the network comes and goes, and the player leaves for the home screen. Once the faults stop, the player's
// own close and back buttons must lead to the dashboard, and the points ledger must still balance.
//
// KELTRUM_MONKEY_SEED runs that one seed in place of the usual few; KELTRUM_MONKEY_HOURS gives each run that many
// hours of app time, in rounds of faults and recovery, in place of a short run. Each action is printed with its seed
// and step, so that a failing run can be repeated.

#include <QPointer>
#include <QRegularExpression>

#include <map>
#include <random>
#include <ranges>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "data/models/UserRewardConfig.h"
#include "data/user_data/UserDataManager.h"
#include "engine/Application.h"
#include "engine/core/Text.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "engine/web/WebView.h"
#include "framework/helpers/Formatting.h"
#include "framework/scenes/SceneChecker.h"
#include "game/GameDriver.h"
#include "game/rules/Board.h"
#include "local/backend/LocalAuth.h"
#include "local/backend/LocalFunctions.h"
#include "local/backend/LocalRemoteConfig.h"
#include "shell/dashboard/DashboardManager.h"
#include "support/ServerLedger.h"
#include "support/SimulatedDeviceSupport.h"

namespace {

constexpr int kShortSeeds[] = {11, 12, 13};
constexpr int kShortRounds = 2;
constexpr int kActionsPerRound = 120;
/// The longest that the server's answers are held back, in seconds of app time.
constexpr int kLeastLatency = 35;
constexpr int kLatencyRange = 60;
constexpr double kLongestLatency = kLeastLatency + kLatencyRange;
/// App time in which the dashboard must be reached once the faults stop: longer than any of the app's time-outs.
constexpr double kWayBackSeconds = 240;
constexpr double kStartUpSeconds = 60;
/// For the balance to show once fetched, with a held-back reward collected and counted up.
constexpr double kBalanceSeconds = 15;
/// Frames of a player who stopped to look are coarser, so that long runs cover more app time.
constexpr double kIdleFrameSeconds = 0.05;
/// Every third seed plays as a signed-in player with more points than a cash-out needs, so that the monkey also walks
/// the cash-out's screens; a guest, or a player below the minimum, never gets past its first.
constexpr int kCashingOutSeedEvery = 3;
constexpr int kGamesToCashOut = 4;

/// Buttons that a player presses to leave what is in front: by their text, or by a name such as "Cash Out Close". A
/// window that holds rewards, such as the streak window with quests to claim, is left by collecting them.
const QRegularExpression kWayBackText(
    R"(^(close|back|cancel|not now|later|skip|done|okay|ok|got it|keep playing|continue|no thanks|no|retry|try again|collect|claim|)"
    R"(leave|dismiss|i'll play it out)\b)",
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kWayBackName(R"( (Close|Back)( Button)?$)");

bool LeadsBack(const QString& label) {
  return label.contains(kWayBackText) || label.contains(kWayBackName);
}

/// Plausible and implausible things that players type.
const QStringList kTexts = {"player@example.com",
                            "ada.lovelace@mail.test",
                            "not-an-email",
                            "WELCOME100",
                            "K7Q2",
                            "123456",
                            "250",
                            "0",
                            "-5",
                            "1e9",
                            "hunter22",
                            "Dravelin",
                            "  ",
                            "<b>x</b>",
                            "'; --"};

QString LabelOf(const QQuickItem* item) {
  if (const auto* button = qobject_cast<const AbstractButton*>(item); button && !button->Text().isEmpty()) {
    return button->Text();
  }
  if (!item->objectName().isEmpty()) return item->objectName();
  const QString text = item->property("text").toString();
  if (!text.isEmpty()) return text.left(24);
  const QQuickItem* parent = item->parentItem();
  return QString(item->metaObject()->className()) + " in " + (parent ? parent->objectName() : QString());
}

bool TakesPresses(const QQuickItem* item) {
  return item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton);
}

bool IsTextInput(const QQuickItem* item) {
  return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

/// Where a press on the stage lands as Qt delivers it: on the topmost item that takes presses there and whose
/// clipping ancestors let the point through.
class PressMap {
 public:
  PressMap() {
    Stage::Get()->polish();
    Collect(Stage::Get());
  }

  struct Target {
    QPointer<QQuickItem> item;
    QPointF point;
    QString label;
  };

  /// The items that a tap on their centre reaches.
  std::vector<Target> Targets() const {
    std::vector<Target> targets;
    for (QQuickItem* item : _takers) {
      const QPointF centre = item->mapToItem(Stage::Get(), item->boundingRect().center());
      if (Stage::Get()->contains(centre) && TopmostAt(centre) == item) targets.push_back({item, centre, LabelOf(item)});
    }
    return targets;
  }

  /// Whether the item with the keyboard focus is a text field of the app's own. The focus may also lie on what the
  /// web engine keeps inside a page, which is not to be touched.
  bool IsTextInputFocused() const { return _textInputs.contains(Stage::Get()->window()->activeFocusItem()); }

  QQuickItem* TopmostAt(QPointF point) const {
    for (QQuickItem* taker : _takers | std::views::reverse) {
      if (Reaches(taker, point)) return taker;
    }
    return nullptr;
  }

  /// A list or page that a drag scrolls, or null.
  QQuickItem* AnyFlickable(std::mt19937& random) const {
    QList<QQuickItem*> flickables;
    for (QQuickItem* item : _takers) {
      if (item->inherits("QQuickFlickable")) flickables << item;
    }
    return flickables.isEmpty() ? nullptr : flickables[static_cast<int>(random() % flickables.size())];
  }

 private:
  void Collect(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() == 0) return;
    // What the web engine puts inside a page is its own, and takes every press on the page.
    if (WebView::IsPageItem(item)) {
      _takers << item;
      return;
    }
    if (TakesPresses(item)) _takers << item;
    if (IsTextInput(item)) _textInputs << item;
    std::multimap<double, QQuickItem*> byDepth;
    for (QQuickItem* child : item->childItems()) byDepth.emplace(child->z(), child);
    for (const auto& [z, child] : byDepth) Collect(child);
  }

  static bool Reaches(const QQuickItem* item, QPointF point) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
      if ((at == item || at->clip()) && !at->contains(at->mapFromItem(Stage::Get(), point))) return false;
    }
    return true;
  }

  QList<QQuickItem*> _takers;
  QList<QQuickItem*> _textInputs;
};

/// The three roads to the server, each of which can be told to fail, stall or damage its answers.
std::vector<ServerLink*> Links() {
  return {&dynamic_cast<LocalAuth&>(AuthService::Get()).Link(),
          &dynamic_cast<LocalFunctions&>(FunctionsService::Get()).Link(),
          &dynamic_cast<LocalRemoteConfig&>(RemoteConfigService::Get()).Link()};
}

/// Faults that start at random and each end after a number of actions.
class Faults {
 public:
  explicit Faults(std::mt19937& random) : _random(random) {}

  /// Called before each action; returns what started, or empty.
  QString Tick() {
    EndDueOnes();
    if (Below(100) >= 7) return {};
    ServerLink& link = *Links()[Below(3)];
    switch (Below(5)) {
      case 0: {
        const int count = 1 + Below(4);
        link.FailNextCalls(count);
        return QString("fail %1 calls").arg(count);
      }
      case 1: {
        const double seconds = kLeastLatency + Below(kLatencyRange);
        link.SetLatency(seconds);
        _ends.push_back({_step + 10 + Below(60), [&link] { link.SetLatency(0); }});
        return QString("latency %1 s").arg(seconds);
      }
      case 2: {
        const int count = 1 + Below(3);
        link.DamageNextAnswers(count, static_cast<std::uint32_t>(_random()));
        return QString("damage %1 answers").arg(count);
      }
      case 3:
        if (!TheDevice().IsOnline()) return {};
        TheDevice().SetOnline(false);
        _ends.push_back({_step + 5 + Below(50), [] { TheDevice().SetOnline(true); }});
        return "network off";
      default:
        if (TheDevice().IsHome()) return {};
        TheDevice().GoHome();
        _ends.push_back({_step + 1 + Below(8), [] { TheDevice().ComeBack(); }});
        return "home";
    }
  }

  void StopAll() {
    for (ServerLink* link : Links()) {
      link->FailNextCalls(0);
      link->SetLatency(0);
      link->DamageNextAnswers(0, 0);
    }
    TheDevice().SetOnline(true);
    if (TheDevice().IsHome()) TheDevice().ComeBack();
    _ends.clear();
  }

 private:
  struct End {
    int step;
    std::function<void()> end;
  };

  void EndDueOnes() {
    ++_step;
    std::erase_if(_ends, [&](const End& end) {
      if (end.step > _step) return false;
      end.end();
      return true;
    });
  }

  int Below(int bound) { return static_cast<int>(_random() % bound); }

  std::mt19937& _random;
  std::vector<End> _ends;
  int _step = 0;
};

class Monkey {
 public:
  Monkey(GameDriver& app, int seed) : _app(app), _seed(seed), _random(seed), _faults(_random) {}

  /// False when the app asked to end or restart, which ends this run.
  bool PlayRound(int round) {
    for (int action = 0; action < kActionsPerRound; ++action) {
      const QString fault = _faults.Tick();
      if (!fault.isEmpty()) Note(fault);
      Act();
      const QStringList uncaught = _app.TakeUncaught();
      EXPECT_THAT(uncaught, testing::IsEmpty()) << "seed " << _seed << " step " << _step;
      if (testing::Test::HasFailure() || HasEnded()) return false;
    }
    _faults.StopAll();
    Note(QString("faults stop after round %1").arg(round));
    if (!ReachDashboard()) return false;
    CheckTheBalance();
    return true;
  }

  bool HasEnded() const { return Application::RequestedExitCode().has_value() || TheDevice().WantsRestart(); }

  void Note(const QString& what) {
    std::printf("seed %d step %d at %.1f s: %s\n", _seed, _step, Time::Now(TimeBase::Real), qPrintable(what));
    std::fflush(stdout);
  }

 private:
  void Act() {
    ++_step;
    const int roll = Below(100);
    if (roll < 50) return TapATarget();
    if (roll < 56) return TapAnywhere();
    if (roll < 68) return DragSomething();
    if (roll < 78) return TypeSomething();
    if (roll < 81) return PressAKey();
    if (roll < 97) return Wait(0.1 + Below(30) / 10.0);
    Wait(5 + Below(60));
  }

  /// Taps what the player has tapped least, so that the monkey travels rather than circling.
  void TapATarget() {
    const auto targets = PressMap().Targets();
    if (targets.empty()) return Wait(0.5);
    std::vector<double> weights;
    weights.reserve(targets.size());
    for (const auto& target : targets) weights.push_back(1.0 / (1 + _taps[target.label]));
    const auto& chosen = targets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)];
    ++_taps[chosen.label];
    Note("tap " + chosen.label);
    _app.Tap(chosen.point);
  }

  void TapAnywhere() {
    const QPointF point(Below(540), Below(960));
    Note(QString("tap at %1, %2").arg(point.x()).arg(point.y()));
    _app.Tap(point);
  }

  void DragSomething() {
    if (SceneChecker::IsGameSceneActive() && Table::Instance() && Below(3) != 0) {
      const int card = Below(CardValue::kCount);
      const QPointF to =
          Below(2) == 0 ? GameDriver::PointOfColumn(Below(Column::kCount)) : QPointF(Below(540), Below(960));
      Note(QString("drag card %1").arg(card));
      return _app.Drag(GameDriver::PointOf(card), to, 1 + Below(8));
    }
    const PressMap map;
    if (QQuickItem* list = map.AnyFlickable(_random)) {
      const QPointF centre = list->mapToItem(Stage::Get(), list->boundingRect().center());
      const double reach = list->height() * (Below(2) == 0 ? 0.4 : -0.4);
      Note("scroll " + LabelOf(list));
      return _app.Drag(centre, centre + QPointF(0, reach), 2 + Below(8));
    }
    const QPointF from(Below(540), Below(960));
    Note("drag from anywhere");
    _app.Drag(from, QPointF(Below(540), Below(960)), 1 + Below(6));
  }

  void TypeSomething() {
    if (!PressMap().IsTextInputFocused()) return TapATextField();
    const QString text = Below(4) == 0 ? RandomText() : kTexts[Below(kTexts.size())];
    Note("type " + text);
    _app.Type(text);
    if (Below(3) == 0) _app.PressKey(Qt::Key_Return);
  }

  void TapATextField() {
    for (const auto& target : PressMap().Targets()) {
      if (!IsTextInput(target.item)) continue;
      Note("tap the field " + target.label);
      return _app.Tap(target.point);
    }
    TapATarget();
  }

  QString RandomText() {
    QString text;
    for (int length = 1 + Below(12); length > 0; --length) text += QChar(' ' + Below(95));
    return text;
  }

  /// The phone's back key and Escape are among them: no screen of the app answers them, so they must break nothing.
  void PressAKey() {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Escape, Qt::Key_Back, Qt::Key_Backspace, Qt::Key_Tab};
    const Qt::Key key = kKeys[Below(std::size(kKeys))];
    Note(QString("key %1").arg(key, 0, 16));
    _app.PressKey(key);
  }

  void Wait(double seconds) {
    Note(QString("wait %1 s").arg(seconds));
    if (seconds < 5) return _app.Advance(seconds);
    for (const auto isOver = Time::After(seconds, TimeBase::Real); !isOver();) _app.StepBy(kIdleFrameSeconds);
  }

  bool IsAtDashboard() const {
    if (!SceneChecker::IsDashboardActive() || !Driver::HasArrived() || TheDevice().IsHome()) return false;
    QQuickItem* play = _app.Shown("Play");
    if (!play) return false;
    QQuickItem* reached = PressMap().TopmostAt(play->mapToItem(Stage::Get(), play->boundingRect().center()));
    return reached && (reached == play || reached->isAncestorOf(play) || play->isAncestorOf(reached));
  }

  /// Presses the buttons that lead out of what is in front, and waits on what the app is doing, until the dashboard
  /// takes the player's press on its play button.
  bool ReachDashboard() {
    for (const auto isOver = Time::After(kWayBackSeconds, TimeBase::Real); !IsAtDashboard();) {
      if (HasEnded()) return false;
      if (isOver()) {
        _app.Screenshot(QString("monkey-stuck-%1").arg(_seed));
        ADD_FAILURE() << "seed " << _seed << " step " << _step << ": no way back to the dashboard from "
                      << qPrintable(DescribeStuck());
        return false;
      }
      PressAWayBack();
      _app.Advance(1);
    }
    Note("at the dashboard");
    return true;
  }

  void PressAWayBack() {
    std::vector<PressMap::Target> wayBack;
    for (auto& target : PressMap().Targets()) {
      if (LeadsBack(target.label)) wayBack.push_back(target);
    }
    if (wayBack.empty()) return;
    const auto& chosen = wayBack[Below(wayBack.size())];
    Note("way back: " + chosen.label);
    _app.Tap(chosen.point);
  }

  /// What a player sees and can reach, whether each button there takes a real press, and what the app said last.
  QString DescribeStuck() {
    QStringList lines = {Format("focus {0}, paused {1}, front app '{2}', covered {3}", Application::HasFocus(),
                                Application::IsPaused(), TheDevice().FrontApp(), TheDevice().IsCovered())};
    for (const auto& target : PressMap().Targets()) {
      _app.Press(target.point);
      const auto* button = qobject_cast<AbstractButton*>(target.item);
      lines << Format("{0}: {1}", target.label,
                      !button               ? "no button"
                      : button->IsPressed() ? "takes a press"
                                            : "misses it");
      _app.MoveTo({-1, -1});
      _app.Release({-1, -1});
    }
    const QStringList console = _app.ConsoleLines();
    lines << "after" << console.last(std::min<qsizetype>(console.size(), 120));
    return lines.join('\n');
  }

  /// The server's rows add up to its balance, and the dashboard shows that balance once it has fetched it again.
  void CheckTheBalance() {
    // An answer that was held back before the faults stopped may still be on its way.
    const QString uid = _app.Await(Auth::User().GetUidAsync(), kLongestLatency);
    ASSERT_FALSE(uid.isEmpty());
    const auto config = _app.Await(UserDataManager::Instance()->GetUserRewardConfig(true), 2 * kLongestLatency);
    ASSERT_TRUE(config) << "seed " << _seed << " step " << _step;
    const std::int64_t balance = ServerLedger(_app.Profile())->BalanceOf(uid);
    EXPECT_TRUE(ServerLedger(_app.Profile())->IsBalanced(uid)) << "seed " << _seed << " step " << _step;
    EXPECT_EQ(config->ZorvoPoints(), balance) << "seed " << _seed << " step " << _step;
    // A reward that waits to be announced, such as a follow's, keeps the balance from before it until the player
    // collects it in the window that the fetch brought up, and then counts up to the new one.
    const QString shown = Formatting::FormatZorvoPoints(int(balance));
    for (const auto isOver = Time::After(kBalanceSeconds, TimeBase::Real); !(IsAtDashboard() && _app.Shown(shown));) {
      if (isOver()) {
        ADD_FAILURE() << "seed " << _seed << " step " << _step << ": the dashboard does not show " << balance << " but "
                      << qPrintable(DescribeBalance());
        return;
      }
      if (!IsAtDashboard()) PressAWayBack();
      _app.Advance(0.5);
    }
  }

  QString DescribeBalance() const {
    const QQuickItem* label = _app.Shown("Balance");
    const DashboardManager* dashboard = DashboardManager::Instance();
    return Format("'{0}', at the dashboard {1}, with a setup under way {2}",
                  label ? label->property("text").toString() : "nothing", IsAtDashboard(),
                  dashboard && dashboard->IsSettingUpUI());
  }

  int Below(qsizetype bound) { return static_cast<int>(_random() % bound); }

  GameDriver& _app;
  int _seed;
  int _step = 0;
  std::mt19937 _random;
  Faults _faults;
  std::map<QString, int> _taps;
};

/// Signed up with an e-mail account, and with the points of games reported as the table reports them.
void BecomeAPlayerWhoCanCashOut(GameDriver& app, int seed) {
  app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync(QString("monkey%1@example.com").arg(seed), "Sturdy#Pass1"),
            kStartUpSeconds);
  ASSERT_TRUE(Auth::User().IsStandardAccount());
  for (int game = 0; game < kGamesToCashOut; ++game) {
    app.Await(CloudFunctions::CallHttpsFunctionAsync(UserDataManager::LevelCompleteFunc));
  }
  const auto config = app.Await(UserDataManager::Instance()->GetUserRewardConfig(true));
  ASSERT_TRUE(config);
  std::printf("seed %d: signed in with %d points\n", seed, config->ZorvoPoints());
}

std::vector<int> Seeds() {
  if (qEnvironmentVariableIsSet("KELTRUM_MONKEY_SEED")) return {qEnvironmentVariableIntValue("KELTRUM_MONKEY_SEED")};
  return {std::begin(kShortSeeds), std::end(kShortSeeds)};
}

struct MonkeyRoad : testing::TestWithParam<int> {};

TEST_P(MonkeyRoad, FaultsNeverBreakTheAppAndTheDashboardIsAlwaysReachableAfterwards) {
  const double hours = qEnvironmentVariable("KELTRUM_MONKEY_HOURS").toDouble();
  GameDriver app;
  app.Start();
  ASSERT_TRUE(app.WaitUntil([] { return Driver::HasArrived(); }, kStartUpSeconds));
  if (GetParam() % kCashingOutSeedEvery == 0) ASSERT_NO_FATAL_FAILURE(BecomeAPlayerWhoCanCashOut(app, GetParam()));
  const double start = Time::Now(TimeBase::Real);
  Monkey monkey(app, GetParam());
  int round = 1;
  while (monkey.PlayRound(round) && !HasFailure()) {
    const double covered = Time::Now(TimeBase::Real) - start;
    if (hours > 0 ? covered >= hours * 3600 : round >= kShortRounds) break;
    ++round;
  }
  monkey.Note(QString("ran %1 rounds in %2 s of app time%3")
                  .arg(round)
                  .arg(Time::Now(TimeBase::Real) - start)
                  .arg(monkey.HasEnded() ? ", until the app asked to end" : ""));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRoad, testing::ValuesIn(Seeds()));

}  // namespace
