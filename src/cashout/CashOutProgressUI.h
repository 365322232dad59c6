// The cash-out view's step indicator: account, platform, currency, verification and cash-out. Each step raises its
// signal, and the indicator shows the step it reached.
#pragma once

#include "engine/scene/Component.h"

class CashOutProgressUI : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// The step reached, from 0 (the account) to 4 (the cash-out).
  Q_PROPERTY(int step READ Step NOTIFY stepChanged)
  /// Whether the account step is one the player must take, a guest having to sign in first.
  Q_PROPERTY(bool authNeeded READ AuthNeeded NOTIFY authNeededChanged)

 public:
  enum class Steps { AccountSetup, ChoosePlatform, ChooseCurrency, Verify, CashOut };
  Q_ENUM(Steps)

  int Step() const { return static_cast<int>(_step); }
  bool AuthNeeded() const { return _authNeeded; }

  Q_INVOKABLE void SetAccountSetup();
  Q_INVOKABLE void SetChoosePlatform();
  Q_INVOKABLE void SetChooseCurrency();
  Q_INVOKABLE void SetVerify();
  Q_INVOKABLE void SetCashOut();
  Q_INVOKABLE void SetAuthRequired(bool required);

 signals:
  void accountSetup();
  void choosePlatform();
  void chooseCurrency();
  void verify();
  void cashOutStep();
  void authRequired();
  void noAuthRequired();
  void stepChanged();
  void authNeededChanged();

 private:
  void Reach(Steps step);

  Steps _step = Steps::ChoosePlatform;
  bool _authNeeded = false;
};
