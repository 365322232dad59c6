// One choice of the cash-out survey's rating: the emoji's button, the outline shown around it when chosen, and the
// stars it stands for.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/input/AbstractButton.h"

class EmojiSelection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* outline MEMBER Outline)
  Q_PROPERTY(AbstractButton* button MEMBER Button)
  Q_PROPERTY(int rating MEMBER Rating)

 public:
  QPointer<QQuickItem> Outline;
  QPointer<AbstractButton> Button;
  int Rating = 0;
};
