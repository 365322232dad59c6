// Shows hints one after another, each run flying to its first destination and back; with none, lights the stock.
#pragma once

#include "engine/motion/Tween.h"
#include "framework/lifetime/SingleInstance.h"
#include "game/rules/Hint.h"

class HintDisplay : public SingleInstance<HintDisplay> {
  Q_OBJECT
  QML_ELEMENT

 public:
  bool IsShowingHint() const { return !m_Hint.isEmpty(); }

  /// The hint button's action.
  void ShowHint();
  void HandleShowHint(const QList<Hint>& hints);
  /// Turns every highlight off, and puts back the cards of a hint that is cut short.
  void HideHint();

 private:
  void ShowAllHint(QList<Hint> remaining);
  void SetDefaultCardHint();

  /// The cards that are out on a hint flight.
  CardList m_Hint;
  Tween _next;
};
