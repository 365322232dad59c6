// The simulated device that the app runs on, with more of the maker's apps than this build knows of, and accounts for
// them that live in memory.
#pragma once

#include <map>

#include "data/android/MakersApps.h"
#include "engine/core/Text.h"
#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "engine/tasks/Wait.h"
#include "local/device/LocalAndroidSide.h"
#include "support/Driver.h"

namespace Apps {

inline constexpr auto kSelf = "com.tembrix.keltrumsolitaire";
inline constexpr auto kMahjong = "com.tembrix.keltrummahjong";
/// Two more of the maker's apps, which only tests know of.
inline constexpr auto kPuzzle = "com.tembrix.keltrumpuzzle";
inline constexpr auto kWords = "com.tembrix.keltrumwords";
/// An app of someone else's that answers like one of the maker's.
inline constexpr auto kStranger = "com.example.lookalike";

}  // namespace Apps

inline SimulatedDevice& TheDevice() {
  return dynamic_cast<LocalAndroidSide&>(AndroidSide::Get()).Device();
}

/// Starts an empty scene and waits for the dispatcher through which answers from the device's thread arrive. The
/// device then knows the two test apps and the stranger, none of them installed.
inline void StartOnDevice(Driver& app) {
  MakersApps::Replace({Apps::kSelf, Apps::kMahjong, Apps::kPuzzle, Apps::kWords});
  app.Start(Driver::kEmptyScene);
  ASSERT_TRUE(app.WaitUntil([] { return Find::Named("ThreadHelper.Poller"); }));
  for (const auto* bundleId : {Apps::kPuzzle, Apps::kWords, Apps::kStranger}) {
    TheDevice().AddSisterApp({.bundleId = bundleId, .name = bundleId, .providerVersionCode = 2});
  }
}

/// Installs the app, and gives it these values in its store.
inline SisterApp& Install(const QString& bundleId, const std::map<QString, QString>& values = {}) {
  SisterApp& app = *TheDevice().Sister(bundleId);
  app.SetInstalled(true);
  for (const auto& [key, value] : values) app.Store().Write(key, value);
  return app;
}

/// Each sign-in makes a new standard account; a token is minted a frame later.
class FakeSisterAppAccount final : public SisterAppAccount {
 public:
  QString uid;
  bool isLimited = false;
  /// While set, minting fails with it.
  QString mintError;
  int signInCount = 0;

  QString Uid() const override { return uid; }
  bool IsLimitedAccount() const override { return isLimited; }

  Task<> SignInToNewStandardAccountAsync() override {
    co_await Wait::NextFrame();
    uid = Format("standard{0}", ++signInCount);
    isLimited = false;
  }

  Task<QString> MintCustomTokenAsync() override {
    co_await Wait::NextFrame();
    if (uid.isEmpty()) throw Error("signed out");
    if (!mintError.isEmpty()) throw Error(mintError);
    co_return "token-for-" + uid;
  }

  void SignOut() override { uid.clear(); }
};

/// Gives the device's sister apps their accounts, and keeps a hand on each.
class FakeSisterAccounts {
 public:
  explicit FakeSisterAccounts(SimulatedDevice& device = TheDevice()) {
    device.SetAccountFactory([this](const QString& bundleId, const QString&) {
      auto account = std::make_unique<FakeSisterAppAccount>();
      _accounts[bundleId] = account.get();
      return account;
    });
  }

  /// Made when the app is first asked for its account.
  FakeSisterAppAccount& Of(const QString& bundleId) {
    EXPECT_TRUE(TheDevice().Sister(bundleId)->Account());
    return *_accounts.at(bundleId);
  }

 private:
  std::map<QString, FakeSisterAppAccount*> _accounts;
};

/// Scrolls the open device panel until the named item lies in the middle of the panel's visible part, where a
/// player's scrolling would leave it; the taps that follow are real. False when the item is not on the panel.
inline bool ScrollPanelTo(Driver& app, const QString& name) {
  // Drawing lays the panel out, so that its length is up to date.
  app.Screenshot();
  QQuickItem* item = Find::Named(name);
  QQuickItem* view = item ? item->parentItem() : nullptr;
  while (view && !view->inherits("QQuickFlickable")) view = view->parentItem();
  if (!view) return false;
  const double y = item->mapToItem(view, item->boundingRect().center()).y();
  const double most = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
  const double contentY = view->property("contentY").toDouble() + y - view->height() / 2;
  view->setProperty("contentY", std::clamp(contentY, 0.0, most));
  app.Advance(0.2);
  return app.Shown(name) != nullptr;
}

/// Scrolls the open device panel to the item, and taps it.
inline void TapOnThePanel(Driver& app, const QString& name) {
  ASSERT_TRUE(ScrollPanelTo(app, name)) << name.toStdString();
  QQuickItem* item = app.Shown(name);
  app.Tap(item->mapToItem(Stage::Get(), item->boundingRect().center()));
}
