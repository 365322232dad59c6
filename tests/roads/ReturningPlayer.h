// A profile on which a first run agreed to the terms and reached its game, for the road tests of later runs.
#pragma once

#include <QTemporaryDir>

#include "framework/scenes/SceneChecker.h"
#include "support/Driver.h"

struct ReturningPlayer {
  /// `options` are those of the first run, whose profile is this one.
  explicit ReturningPlayer(Driver::Options options = {}) {
    EXPECT_TRUE(InOtherProcess([&] {
      options.profile = profile.path();
      Driver earlier(options);
      earlier.Start();
      EXPECT_TRUE(SceneChecker::IsInGameScene());
    }));
  }

  const QTemporaryDir profile;
};
