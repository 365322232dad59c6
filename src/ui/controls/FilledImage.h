// A picture shown in part: the share of it given by the fill amount, from its start edge. QML draws the fill from
// `fillAmount`; code sets the amount.
#pragma once

#include <QQuickItem>

class FilledImage : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  /// From 0 (nothing shown) to 1 (all of it); anything else is clamped.
  Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

 public:
  explicit FilledImage(QQuickItem* parent = nullptr);

  double FillAmount() const { return _fillAmount; }
  void SetFillAmount(double amount);
  QColor Color() const { return _color; }
  void SetColor(const QColor& color);

 signals:
  void fillAmountChanged();
  void colorChanged();

 private:
  double _fillAmount = 1;
  QColor _color = Qt::white;
};
