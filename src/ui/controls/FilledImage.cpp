/*
 * Both setters store and signal only a real change; the amount is clamped before comparing, so 1.5
 * set over 1 signals nothing.
 */
#include "ui/controls/FilledImage.h"

#include <algorithm>

FilledImage::FilledImage(QQuickItem* parent) : QQuickItem(parent) {}

void FilledImage::SetFillAmount(double amount) {
  const double clamped = std::clamp(amount, 0.0, 1.0);
  if (clamped == _fillAmount) return;
  _fillAmount = clamped;
  emit fillAmountChanged();
}

void FilledImage::SetColor(const QColor& color) {
  if (color == _color) return;
  _color = color;
  emit colorChanged();
}

#include "moc_FilledImage.cpp"
