// Decides whether to ask the player for a store rating, and then runs the store's review flow.
#pragma once

#include "framework/lifetime/Singleton.h"

class RateHandler : public Singleton<RateHandler> {
 public:
  enum class RateContext { DashboardAuth, EnteredDashboard, GameWin };

  /// A component that implements it, and registers with `RootSingleton`, replaces the default conditions.
  class IRateConditionController {
   public:
    virtual ~IRateConditionController() = default;
    virtual bool CanUserRateGame(RateContext context) = 0;
  };

  /// A signed-in player who has just won, has won enough, and was not asked in the last week.
  class DefaultRateConditionController : public IRateConditionController {
   public:
    bool CanUserRateGame(RateContext context) override;

   protected:
    virtual bool IsRatingAvailable() const;
    virtual bool LimitedAccountsAllowed() const { return false; }
    virtual bool HasMadeEnoughProgress() const;

   private:
    std::optional<QString> ReasonToRefuse() const;
  };

  /// Whether the review prompt was requested in this run.
  static inline bool HasRequestedRating = false;

  /// Asks at most once a run.
  static void PossiblyPromptForRating(RateContext context);

  /// Records the request and starts the review flow, whatever the conditions say.
  void ShowRateDialog();
  /// The review flow alone. A failure is logged and not retried.
  Task<> RequestRatingAndroid();
};
