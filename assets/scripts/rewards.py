"""Draws the pictures of the reward display's particles: the Keltrum coin and the streak coin spinning, the spark of a
coin's arrival, and the paper of the confetti, which the particles tint. Each is a strip of frames, left to right."""

import math

from dashboard import COIN_EDGE, PINK, PINK_DARK, VIOLET, VIOLET_DARK, coin_face
from svg import GOLD_LIGHT, WHITE, circle, ellipse, group, line, place, rect, save, sparkle

SPIN_FRAMES = 8
COIN = 64
CONFETTI_FRAMES = 4
CONFETTI = 24


def flame_mark(colour, width):
    """The streak's flame, drawn as a stroke so that no font is needed."""
    return line("M0 11C-7 9-8 2-4-3-3 1 0 1 0-2 0-6 2-9 5-11 4-6 8-3 7 3 6 8 3 10 0 11z", colour, width * 0.8)


def streak_face(radius, name):
    return coin_face(radius, name, face=(PINK, VIOLET), rim=(PINK_DARK, VIOLET_DARK), mark=flame_mark,
                     mark_light="#ffe0f0", inner_ring=False)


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
