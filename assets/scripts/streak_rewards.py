"""Draws the streak window's reward icons and the padlock of its claim button: the streak token, a gem with the
streak's flame; the keep-streak shield; and the padlock, whose shackle is a picture of its own so that it can lift."""

from dashboard import PINK, PINK_DARK, VIOLET, VIOLET_DARK
from rewards import flame_mark
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, PAPER, WHITE, circle, downward_gradient, ellipse, line, path, place,
                 rect, save, sparkle)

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
    save("streak/padlock", f"0 0 {SIZE} {SIZE}", *padlock())
    save("streak/padlock-shackle", f"0 0 {SIZE} {SIZE}", *shackle())


if __name__ == "__main__":
    main()
