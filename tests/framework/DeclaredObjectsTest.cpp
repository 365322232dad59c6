#include "engine/timeline/Timeline.h"
#include "framework/FrameworkHooks.h"
#include "framework/channels/T1EventChannel.h"
#include "framework/preferences/PlayerPrefs.h"
#include "support/Driver.h"

using namespace testing;

namespace {

TEST(ConditionallyActive, BringsBackItsOwnObjectOnAChosenEvent) {
  Driver app;
  const auto* item = app.Instantiate(R"(Item {
    id: badge
    ConditionallyActive {
      condition: LogicalAndOperator { LogicalOrOperator {} AccountTypeCondition { isFullAccount: true } }
      recheckConditions: ConditionallyActive.OnEnabled | ConditionallyActive.OnUserIdentityChange
      conditionMetTargets: [badge]
    }
  })");
  auto& hooks = FrameworkHooks::Get();
  hooks.isLimitedAccount = [] { return false; };
  hooks.shakeToggleChanged.Raise();
  EXPECT_FALSE(item->isVisible());
  hooks.identityChanged.Raise();
  EXPECT_TRUE(item->isVisible());
}

TEST(AudioClipChannelTrack, RaisesTheChannelOnceWhenAClipIsReached) {
  Driver app;
  T1EventChannel<QUrl> channel;
  QStringList heard;
  channel.Subscribe(&channel, [&](const QUrl& clip) { heard << ClipName(clip); });
  auto* item = app.Instantiate(R"(Item {
    id: root
    property var sounds: null
    Timeline {
      AudioClipChannelTrack {
        AudioClipChannelPlayableAsset { start: 0.5; duration: 1; audioChannel: root.sounds; clip: "test:ding.wav" }
        AudioClipChannelPlayableAsset { audioChannel: root.sounds; clip: "test:off.wav"; play: false }
      }
    }
  })");
  item->setProperty("sounds", QVariant::fromValue<QObject*>(&channel));
  Find::On<Timeline>(item)->Play();
  app.Advance(0.4);
  EXPECT_THAT(heard, IsEmpty());
  app.Advance(2);
  EXPECT_THAT(heard, ElementsAre("ding"));
}

TEST(UserPref, TheFirstReadIsAnnouncedAndTheDefaultIsNotStored) {
  Driver app;
  auto* pref = app.Instantiate(R"(Item { IntUserPref { key: "lives"; defaultValue: 5 } })")->findChild<IntUserPref*>();
  std::vector<int> heard;
  pref->OnValueChangedImmediate(pref, [&](int value) { heard.push_back(value); });
  pref->SetValue(5);
  pref->SetValue(2);
  EXPECT_EQ(Preferences::GetInt("lives"), 2);
  pref->Clear();
  EXPECT_FALSE(pref->HasValue());
  EXPECT_THAT(heard, ElementsAre(5, 5, 2, 5));
}

}  // namespace
