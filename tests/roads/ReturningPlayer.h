// A profile on which a first run agreed to the terms and reached its game, for the road tests of later runs.
#pragma once

#include <QTemporaryDir>

#include "framework/scenes/SceneChecker.h"
#include "support/Driver.h"

struct ReturningPlayer {
  ReturningPlayer() {
    EXPECT_TRUE(InOtherProcess([&] {
      Driver earlier({.profile = profile.path()});
      earlier.Start();
      EXPECT_TRUE(SceneChecker::IsInGameScene());
    }));
  }

  const QTemporaryDir profile;
};
