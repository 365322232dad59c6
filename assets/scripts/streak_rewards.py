"""Draws the streak window's reward icons and the padlock of its claim button: the streak token, a gem with the
streak's flame; the keep-streak shield, and a larger one in laurels for the pop-up that celebrates a kept day; and the
padlock, whose shackle is a picture of its own so that it can lift."""

from dashboard import PINK, PINK_DARK, VIOLET, VIOLET_DARK
from rewards import flame_mark
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, PAPER, WHITE, circle, downward_gradient, ellipse, line, mirrored,
                 path, place, polar, rect, save, sparkle)

SIZE = 64


def token():
    """A cut gem: a crown of facets over a pointed pavilion, with the flame on its table."""
    outline = "M-22-8-12-22H12L22-8 0 24z"
    return [downward_gradient("tokenFace", "#b7a4ff", VIOLET), downward_gradient("tokenPavilion", VIOLET, VIOLET_DARK),
            place(32, 33,
                  ellipse(0, 26, 16, 3, "#000", fill_opacity=0.18),
                  path(outline, "url(#tokenPavilion)", stroke=VIOLET_DARK, stroke_width=3),
                  path("M-22-8-12-22H12L22-8z", "url(#tokenFace)"),
                  path("M-12-22-6-8H6L12-22z", "#d9cfff", fill_opacity=0.7),
                  path("M-22-8H22L0 24z", VIOLET_DARK, fill_opacity=0.25),
                  path("M-6-8 0 24 6-8z", WHITE, fill_opacity=0.18),
                  place(0, -11, flame_mark(PINK, 3.4), scale=0.55),
                  sparkle(13, -17, 4, WHITE))]


def keep_streak():
    """A shield that keeps the flame alive: gold rim, pink field."""
    shield = "M0-25C8-20 15-19 22-19 22 3 15 17 0 25-15 17-22 3-22-19-15-19-8-20 0-25z"
    return [downward_gradient("shieldField", PINK, PINK_DARK), downward_gradient("shieldRim", GOLD_LIGHT, GOLD_DARK),
            place(32, 32,
                  ellipse(0, 27, 15, 3, "#000", fill_opacity=0.18),
                  path(shield, "url(#shieldRim)"),
                  place(0, 0.5, path(shield, "url(#shieldField)"), scale=0.8),
                  place(0, -1, flame_mark(PAPER, 4.4), scale=0.95),
                  line("M-13-12C-10-14-6-14-3-15", WHITE, 2.4, stroke_opacity=0.6))]


KEPT_DAY = 200


def laurel():
    """A branch that curves up the left side, its leaves growing smaller towards the tip."""
    leaves = []
    for i in range(6):
        degrees = 200 + 24 * i
        size = 1 - 0.08 * i
        leaves.append(place(*map(float, polar(72, degrees).split()),
                            ellipse(-7, 0, 12 * size, 5.5 * size, "url(#keptLeaf)", stroke="#0e5c3d", stroke_width=2),
                            turn=degrees - 50))
    return [line("M-50 52Q-86 8-58-46", "#0e5c3d", 4), *leaves]


def kept_day():
    """The keep-streak shield grown large: a flame burning inside it, laurels around it and a star on its crest."""
    shield = "M0-62C20-50 38-48 56-48 56 8 38 44 0 62-38 44-56 8-56-48-38-48-20-50 0-62z"
    flame = "M0 34C-20 31-27 14-20-2-18 8-11 11-9 4-11-11-3-24 10-34 6-20 21-12 22 5 23 20 14 32 0 34z"
    core = "M0 30C-10 28-13 19-9 11-6 16-2 16-2 10-3 2 3-6 8-10 7-2 13 6 12 15 12 24 7 29 0 30z"
    return [downward_gradient("keptField", PINK, PINK_DARK), downward_gradient("keptRim", GOLD_LIGHT, GOLD_DARK),
            downward_gradient("keptFlame", PAPER, "#ffd1e6"), downward_gradient("keptCore", GOLD_LIGHT, GOLD),
            downward_gradient("keptLeaf", "#5fdca8", GREEN),
            place(100, 104,
                  ellipse(0, 70, 40, 7, "#000", fill_opacity=0.18),
                  mirrored(*laurel()),
                  place(0, 5, path(shield, "#8a1f4c")),
                  path(shield, "url(#keptRim)"),
                  place(0, 1, path(shield, "url(#keptField)"), scale=0.84),
                  place(0, 6, path(flame, "#8a1f4c", fill_opacity=0.35)),
                  place(0, 2, path(flame, "url(#keptFlame)")),
                  place(0, 4, path(core, "url(#keptCore)")),
                  line("M-34-32C-26-38-16-40-8-42", WHITE, 5, stroke_opacity=0.55),
                  place(0, -70, path("M0-15L4.4-6 14.3-4.6 7.1 2.3 8.8 12.1 0 7.5-8.8 12.1-7.1 2.3-14.3-4.6-4.4-6z",
                                     "url(#keptCore)", stroke=GOLD_DARK, stroke_width=2.5)),
                  sparkle(-62, -58, 7, WHITE), sparkle(66, -40, 5, WHITE), sparkle(52, 58, 4, GOLD_LIGHT))]


def padlock():
    """The body, with its keyhole; the shackle is drawn apart."""
    return [downward_gradient("lockBody", GOLD_LIGHT, GOLD_DARK),
            place(32, 40,
                  rect(-20, -14, 40, 32, 8, "url(#lockBody)", stroke="#b8700a", stroke_width=3),
                  rect(-15, -10, 30, 4, 2, WHITE, fill_opacity=0.45),
                  circle(0, 0, 5, "#7a4424"), path("M-2.5 2H2.5L4 10H-4z", "#7a4424"))]


def shackle():
    return [place(32, 40, line("M-12-12V-22C-12-36 12-36 12-22V-12", "#8a96a0", 7),
                  line("M-12-12V-22C-12-36 12-36 12-22V-12", "#dfe6ea", 3))]


def main():
    save("streak/token", f"0 0 {SIZE} {SIZE}", *token())
    save("streak/keep-streak", f"0 0 {SIZE} {SIZE}", *keep_streak())
    save("streak/kept-day", f"0 0 {KEPT_DAY} {KEPT_DAY}", *kept_day())
    save("streak/padlock", f"0 0 {SIZE} {SIZE}", *padlock())
    save("streak/padlock-shackle", f"0 0 {SIZE} {SIZE}", *shackle())


if __name__ == "__main__":
    main()
