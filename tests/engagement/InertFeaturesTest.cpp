/*
 * Tests that the holiday gift and the B3 wallet are present in the dashboard yet have no effect.
 * It first makes sure that their components and parts exist, then that the parts are hidden and
 * take no height, then presses where their buttons would be. The stored preferences and the
 * journal of server calls are read last, so they cover the whole visit.
 */
#include <gmock/gmock.h>

#include "engagement/b3/B3Handler.h"
#include "engagement/b3/B3WalletOverview.h"
#include "engagement/daily_gift/DailyGiftManager.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "roads/AccountRoad.h"

using namespace testing;

namespace {

/// A returning player's dashboard, which holds the holiday gift and the B3 wallet that the app no longer offers.
class InertFeatures : public AccountRoad {
 protected:
  // Returns the first item of that name, whether active or not, or nullptr if there is none.
  static QQuickItem* Inactive(const QString& name) {
    for (QQuickItem* item : Find::Everything(Find::Inactive::Include)) {
      if (item->objectName() == name) return item;
    }
    return nullptr;
  }

  // A journal entry without a function name is kept as an empty string.
  std::vector<std::string> Called() const {
    std::vector<std::string> functions;
    for (const Json& call : app.Journal("server_call")) functions.push_back(call.value("function", ""));
    return functions;
  }
};

TEST_F(InertFeatures, AreOnTheDashboardHiddenAndTakeNoTapOrRoom) {
  app.Advance(2);
  ASSERT_TRUE(DailyGiftManager::Instance());
  const B3Handler* handler = Find::OfType<B3Handler>(Find::Inactive::Include);
  ASSERT_TRUE(handler && handler->IsActiveAndEnabled()) << "the handler runs, and hid its parts as it began";
  ASSERT_TRUE(Find::OfType<B3WalletOverview>(Find::Inactive::Include));

  const QStringList parts = {"Daily Gift Container",   "Daily Gift Reward", "Daily Gift Busy",   "B3 Wallet Button",
                             "B3 Deprecation Warning", "B3 Tutorial",       "B3 Wallet Overview"};
  for (const QString& name : parts) {
    QQuickItem* part = Inactive(name);
    // An item that is missing would also count as not shown, so its presence is asserted before
    // its state.
    ASSERT_TRUE(part) << name.toStdString() << " is not in the dashboard";
    EXPECT_FALSE(SceneObject::IsActiveInHierarchy(part)) << name.toStdString();
    EXPECT_FALSE(app.Shown(name)) << name.toStdString();
  }
  // Hiding an item does not set its height to 0, so the room it takes is checked separately.
  EXPECT_EQ(Inactive("Daily Gift Container")->height(), 0);
  EXPECT_EQ(Inactive("B3 Wallet Panel")->height(), 0);
  app.Screenshot("inert-features-dashboard");

  // A press where one of their buttons would be goes to whatever the dashboard shows there, and is let go elsewhere.
  for (const QString& name : {QString("B3 Wallet Button"), QString("Icon - Reward"), QString("B3 Wallet Close")}) {
    const auto* button = qobject_cast<AbstractButton*>(Inactive(name));
    ASSERT_TRUE(button) << name.toStdString();
    // A hidden item keeps its geometry, which gives the point on the stage where the button would
    // be.
    const QPointF centre = button->mapToItem(Stage::Get(), button->boundingRect().center());
    app.Press(centre);
    EXPECT_FALSE(button->IsPressed()) << name.toStdString();
    // The pointer leaves before the release, so that whatever was pressed is not clicked. It moves
    // towards the other half of the stage: from y = 600 up to 280, from y = 100 down to 420.
    app.MoveTo(centre + QPointF(0, centre.y() > 480 ? -320 : 320));
    app.Release(centre + QPointF(0, centre.y() > 480 ? -320 : 320));
    app.Advance(0.3);
  }
  // Opening the wallet would store the first of these keys, so its absence shows that no press got
  // through.
  EXPECT_FALSE(Preferences::HasKey(B3Handler::kTUTORIAL_DONE));
  EXPECT_FALSE(Preferences::HasKey(B3Handler::kWARNING_SHOWN));
  EXPECT_FALSE(app.Shown("Holiday Gift") || app.Shown("Daily Gift Reward") || app.Shown("B3 Wallet Overview"));
  for (const char* function : {"startBattle", "endBattle", "userOpenedDailyGift", "userNotifiedOfDailyGift"}) {
    EXPECT_THAT(Called(), Not(Contains(function)));
  }
}

}  // namespace
