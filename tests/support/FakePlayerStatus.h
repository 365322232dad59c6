// A player's account whose standing a test sets by hand. As it starts, that player may be asked for a rating.
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/tasks/TaskSource.h"
#include "framework/lifetime/RootSingleton.h"
#include "shell/player/IPlayerStatus.h"

class FakePlayerStatus final : public Component, public IPlayerStatus {
 public:
  bool isGuest = false;
  bool wonLastGame = true;
  bool isMaxedOut = false;
  bool mayRate = true;
  /// While it is set, popups stay open until it is given a result.
  std::optional<TaskSource<>> popupsClosed;

  static FakePlayerStatus& Register() {
    auto* player = SceneObject::AddComponent<FakePlayerStatus>(SceneObject::Create("Player", Scenes::Persistent()));
    RootSingleton::RegisterService(player);
    return *player;
  }

  bool IsLimitedAccount() const override { return isGuest; }
  bool WonLastLevelPlayed() const override { return wonLastGame; }
  bool HasEarnedPeriodMax() const override { return isMaxedOut; }
  bool IsRatingAvailable() const override { return mayRate; }

  Task<> ShowWaitingPopups() override {
    if (popupsClosed) co_await popupsClosed->GetTask();
  }
};
