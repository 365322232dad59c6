"""Draws the pictures of the reward display's particles: the Keltrum coin and the streak coin spinning, the spark of a
coin's arrival, and the paper of the confetti, which the particles tint. Each is a strip of frames, left to right."""

import math

from dashboard import COIN_EDGE, PINK, PINK_DARK, VIOLET, VIOLET_DARK, coin_face
from svg import (GOLD_DARK, GOLD_LIGHT, PAPER, WHITE, circle, downward_gradient, ellipse, group, line, path, place,
                 rect, save, sparkle)

SPIN_FRAMES = 8
COIN = 64
CONFETTI_FRAMES = 4
CONFETTI = 24


def flame_mark(colour, width):
    """The streak's flame, drawn as a stroke so that no font is needed."""
    return line("M0 11C-7 9-8 2-4-3-3 1 0 1 0-2 0-6 2-9 5-11 4-6 8-3 7 3 6 8 3 10 0 11z", colour, width)


def streak_face(radius, name):
    scale = radius / 24
    return [downward_gradient(name, PINK, VIOLET),
            circle(0, 2.4 * scale, radius, VIOLET_DARK), circle(0, 0, radius, PINK_DARK),
            circle(0, 0, radius - 2.6 * scale, f"url(#{name})"),
            place(0, 0.8 * scale, flame_mark(VIOLET_DARK, 3.4), scale=scale),
            place(0, 0, flame_mark("#ffe0f0", 3.4), scale=scale, stroke_opacity=0.9),
            line(f"M{-15 * scale} {-8 * scale}A{17 * scale} {17 * scale} 0 0 1 {-6 * scale} {-16 * scale}", WHITE,
                 2.4 * scale, stroke_opacity=0.6)]


def spinning(face, edge, name):
    """A coin that turns about its upright axis, half a turn over the frames: its face narrows to its rim and widens
    again, seen from behind, with the rim's thickness on the side that turns away."""
    radius, thickness = 27, 5
    frames = []
    for k in range(SPIN_FRAMES):
        angle = math.pi * k / SPIN_FRAMES
        width = math.cos(angle)
        side = thickness * math.sin(angle)
        squash = math.copysign(max(abs(width), 0.06), width if width else 1)
        rim = [ellipse(side, 0, radius * abs(squash), radius, edge),
               rect(min(0, side), -radius, abs(side), 2 * radius, 0, edge)]
        frames.append(place(COIN * k + COIN / 2, COIN / 2 - 1, *rim,
                            group(*face(radius, f"{name}{k}"), transform=f"scale({squash:.3f} 1)")))
    return frames


def spark():
    return [sparkle(24, 24, 22, GOLD_LIGHT), sparkle(24, 24, 11, WHITE), circle(24, 24, 3, WHITE)]


def confetti():
    """White paper, flipping over as it falls, with a fold that stays darker whatever its tint."""
    frames = []
    for k in range(CONFETTI_FRAMES):
        height = 20 * max(abs(math.cos(math.pi * k / CONFETTI_FRAMES)), 0.15)
        x, y = CONFETTI * k + CONFETTI / 2 - 6, CONFETTI / 2 - height / 2
        frames += [rect(x, y, 12, height, 1.5, WHITE), rect(x, y + height * 0.55, 12, height * 0.45, 1.5, "#d8d8d8")]
    return frames


def main():
    save("rewards/coin-spin", f"0 0 {COIN * SPIN_FRAMES} {COIN}", *spinning(coin_face, COIN_EDGE, "spinFace"))
    save("rewards/streak-spin", f"0 0 {COIN * SPIN_FRAMES} {COIN}", *spinning(streak_face, VIOLET_DARK, "streakFace"))
    save("rewards/streak-coin", f"0 0 {COIN} {COIN}", place(COIN / 2, COIN / 2 - 1, *streak_face(27, "streakCoin")))
    save("rewards/spark", "0 0 48 48", *spark())
    save("rewards/confetti", f"0 0 {CONFETTI * CONFETTI_FRAMES} {CONFETTI}", *confetti())


if __name__ == "__main__":
    main()
