// An ad mediator whose answers a test sets: whether an ad starts, whether asking fails, and when the ad ends.
#pragma once

#include "engine/scene/Scenes.h"
#include "framework/lifetime/RootSingleton.h"
#include "shell/play/IAdMediator.h"

class FakeAdMediator final : public Component, public IAdMediator {
 public:
  bool startsAnAd = true;
  bool failsToShow = false;
  int adsShown = 0;
  bool willSkipNextAd = false;

  static FakeAdMediator& Register() {
    auto* mediator = SceneObject::AddComponent<FakeAdMediator>(SceneObject::Create("Ads", Scenes::Persistent()));
    RootSingleton::RegisterService(mediator);
    return *mediator;
  }

  bool ShowAd() override {
    if (failsToShow) throw InvalidOperationError("the ad could not be shown");
    adsShown += startsAnAd ? 1 : 0;
    return startsAnAd;
  }
  bool IsNextPlayFree(QString& reason) override {
    reason = std::exchange(willSkipNextAd, false) ? "ad skipped by request" : QString();
    return !reason.isEmpty();
  }
  void SetWillSkipNextAd(bool willSkip) override { willSkipNextAd = willSkip; }
  Event<>& AdWatchComplete() override { return _complete; }
  Event<>& AdWatchDismissed() override { return _dismissed; }

  /// As the player watches the ad to its end, or leaves the app during it.
  void Complete() { _complete.Raise(); }
  void Dismiss() { _dismissed.Raise(); }

 private:
  Event<> _complete;
  Event<> _dismissed;
};
