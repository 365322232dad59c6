/*
 * Draws numbers between two bounds from Qt's shared global generator.
 */
#include "engine/core/Random.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

int Random::Range(int from, int to) {
  // `bounded` needs a lowest value below the highest, so equal bounds must not reach it.
  if (from == to) return from;
  return QRandomGenerator::global()->bounded(std::min(from, to), std::max(from, to));
}

double Random::Range(double from, double to) {
  return std::lerp(from, to, QRandomGenerator::global()->generateDouble());
}
