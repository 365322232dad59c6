// Turns the pointer into touches on the cards and the stock.
#pragma once

#include "engine/scene/Component.h"

class Card;

/// Points are pixels in the table's object.
class TableInput : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void Press(QPointF point);
  Q_INVOKABLE void Move(QPointF point);
  Q_INVOKABLE void Release(QPointF point);
  Q_INVOKABLE void Cancel();

 protected:
  /// A held card is dragged in every frame, whether or not the pointer moved.
  void OnUpdate() override;
  void OnApplicationPause(bool) override { Cancel(); }

 private:
  QPointer<Card> _held;
  QPointF _pointer;
};
