// The services of the boot scene with a milestone handler of the test's own, and the simulated service's record of it.
#pragma once

#include "ads/attribution/AttributionHandler.h"
#include "ads/attribution/DownFunnelEventHandler.h"
#include "backend/startup/BackendManager.h"
#include "engine/storage/Preferences.h"
#include "local/attribution/LocalAttribution.h"
#include "support/Driver.h"

/// Tokens of this game: a sign-in, three games, both of these, and a milestone only of another game.
inline constexpr auto kSignInToken = "sign01";
inline constexpr auto kGamesToken = "game03";
inline constexpr auto kBothToken = "both01";

inline void StartMilestones(Driver& app) {
  app.DefineScene("boot", R"(Item {
    BootServices {}
    Item {
      objectName: "Milestones"
      DownFunnelEventHandler {}
      Item { SignInTracker { id: signIn; description: "sign-in"
        eventTokens: [{gameName: "Keltrum Solitaire", eventToken: "sign01"}] } }
      Item { LevelCompletedTracker { id: games; description: "three games"; triggerThreshold: 3
        eventTokens: [{gameName: "Another Game", eventToken: "game99"}, {gameName: "Keltrum Solitaire", eventToken: "game03"}] } }
      Item { CashoutTracker { description: "elsewhere only"
        eventTokens: [{gameName: "Another Game", eventToken: "cash99"}] } }
      Item { CompositeEventTracker { description: "both"; tracked: [signIn, games]
        eventTokens: [{gameName: "Keltrum Solitaire", eventToken: "both01"}] } }
    }
  })");
  app.Start("boot");
}

inline bool IsBackendReady() {
  return BackendManager::IsReady();
}

/// What the simulated service answered for one token, attempt by attempt.
inline QStringList Outcomes(const Driver& app, const QString& token) {
  QStringList outcomes;
  for (const Json& entry : app.Journal("attribution_event")) {
    if (entry["token"] == token.toStdString()) outcomes << entry["outcome"].get<QString>();
  }
  return outcomes;
}

inline LocalAttribution::Knobs& AttributionKnobs() {
  return LocalAttribution::Current()->knobs;
}
