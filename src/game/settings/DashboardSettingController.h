// The draw-mode choice in the dashboard's settings.
#pragma once

#include "engine/scene/Component.h"

class DashboardSettingController : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool oneCard READ IsOneCard NOTIFY choiceChanged)
  Q_PROPERTY(bool threeCards READ IsThreeCards NOTIFY choiceChanged)

 public:
  bool IsOneCard() const;
  bool IsThreeCards() const;

  /// 1 or 3.
  Q_INVOKABLE void SetCardDraw(int howMany);

 signals:
  void choiceChanged();

 protected:
  void OnEnable() override;

 private:
  // Expects _howMany to hold the new choice already, since that is what it saves.
  void OnSettingChanged();

  // 0 until OnEnable loads the stored choice, so neither oneCard nor threeCards is true before
  // then.
  int _howMany = 0;
};
