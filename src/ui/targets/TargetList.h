// Where flying rewards find the counter they fly to: the points counter or the streak counter on screen now.
#pragma once

#include "framework/lifetime/Singleton.h"
#include "ui/targets/TargetTracker.h"

class StreakCoinTarget;
class ZorvoCoinTarget;

/// Made on first use and kept for the rest of the run. Reaching it while the app shuts down or is not playing throws
/// a cancellation, as `Singleton::Instance` does; removing from it then does nothing.
class TargetList : public Singleton<TargetList> {
  Q_OBJECT

 public:
  static void AddZorvoPointCoinTarget(ZorvoCoinTarget* target, int order);
  static void AddStreakCoinTarget(StreakCoinTarget* target, int order);
  static void RemoveZorvoPointCoinTarget(const ZorvoCoinTarget* target);
  static void RemoveStreakCoinTarget(const StreakCoinTarget* target);

  /// The registered target of that kind with the lowest order.
  static bool GetTargetZorvoPointCoin(ZorvoCoinTarget*& target);
  static bool GetTargetStreakCoin(StreakCoinTarget*& target);

 protected:
  bool RegisterAsService() const override { return false; }

 private:
  TargetTracker<ZorvoCoinTarget> _zorvoPointCoinTargets{"ZorvoPointCoinTarget"};
  TargetTracker<StreakCoinTarget> _streakCoinTargets{"StreakCoinTarget"};
};
