#include "engine/core/Random.h"

#include <QRandomGenerator>

#include <cmath>

int Random::Range(int from, int to) {
  if (from == to) return from;
  const qint64 distance = QRandomGenerator::global()->bounded(std::abs(qint64{to} - from));
  return static_cast<int>(from < to ? from + distance : from - distance);
}

double Random::Range(double from, double to) {
  return std::lerp(from, to, QRandomGenerator::global()->generateDouble());
}
