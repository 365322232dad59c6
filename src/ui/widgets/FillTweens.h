// Tweens of a filled picture's amount and colour, for the bars that fill. Each ends with its picture.
#pragma once

#include "engine/motion/Tweens.h"
#include "ui/controls/FilledImage.h"

namespace FillTweens {

inline Tween FillAmountTo(FilledImage* fill, double to, double seconds) {
  return Tweens::To<double>(
      fill, [fill] { return fill->FillAmount(); }, [fill](double amount) { fill->SetFillAmount(amount); }, to, seconds);
}

inline Tween ColorTo(FilledImage* fill, const QColor& to, double seconds) {
  return Tweens::To<QColor>(
      fill, [fill] { return fill->Color(); }, [fill](const QColor& color) { fill->SetColor(color); }, to, seconds);
}

}  // namespace FillTweens
