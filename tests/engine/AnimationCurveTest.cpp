/*
 * Evaluates curves at their keys, between them and outside them, where the end values hold.
 */
#include <gtest/gtest.h>

#include "engine/motion/AnimationCurve.h"

namespace {

TEST(AnimationCurves, PassThroughTheirKeysStraightBetweenTwoAndLevelBeyondTheEnds) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3), 0);
  EXPECT_EQ(AnimationCurve::Constant(0.7).Evaluate(5), 0.7);

  const AnimationCurve line({{1, 10}, {0, 0}});
  EXPECT_DOUBLE_EQ(line.Evaluate(0.25), 2.5) << "keys in any order";
  EXPECT_EQ(line.Evaluate(-1), 0);
  EXPECT_EQ(line.Evaluate(2), 10);

  const AnimationCurve hill = AnimationCurve::FromPoints({QPointF(0, 0), QPointF(0.5, 1), QPointF(1, 0)});
  EXPECT_DOUBLE_EQ(hill.Evaluate(0.5), 1);
  // A straight line from (0, 0) to (0.5, 1) would give exactly 0.5 at 0.25, so only a curve that
  // bulges above it passes.
  EXPECT_GT(hill.Evaluate(0.25), 0.5) << "smooth, not straight, through the top";
  EXPECT_NEAR(hill.Evaluate(0.25), hill.Evaluate(0.75), 1e-12);
  EXPECT_EQ(hill.ToPoints().size(), 3);
}

}  // namespace
