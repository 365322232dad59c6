"""Draws the dashboard's pictures: the Keltrum coin and its stack, the party-power bolt, the multiplier burst, the play
lock, the avatar, the cash-out button faces, the shine streak, the felt's suit pattern and the touch sparkle."""

from deck import SUITS, pip
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, PAPER, WHITE, circle, downward_gradient, element, ellipse, line, path,
                 place, radial_gradient, rect, ring, save, sparkle, star)

COIN_EDGE = "#b8700a"
VIOLET = "#7b5cf0"
VIOLET_DARK = "#4b2fb8"
PINK = "#ff5f9e"
PINK_DARK = "#c42a6b"


def k_mark(colour, width):
    """The letter of the Keltrum coin, drawn as strokes so that no font is needed."""
    return line("M-6-11V11M7.5-11-5.5 0.5 7.5 11", colour, width)


def coin_face(radius, name, face=(GOLD_LIGHT, GOLD), rim=(GOLD_DARK, COIN_EDGE), mark=k_mark, mark_light="#fff3c4",
              inner_ring=True):
    """A coin around the origin: its rim, its face, the mark and a glint. The Keltrum coin unless told otherwise."""
    scale = radius / 24
    ring = [circle(0, 0, radius - 6.5 * scale, "none", stroke=rim[0], stroke_width=1.8 * scale, stroke_opacity=0.5)]
    return [downward_gradient(name, *face),
            circle(0, 2.4 * scale, radius, rim[1]), circle(0, 0, radius, rim[0]),
            circle(0, 0, radius - 2.6 * scale, f"url(#{name})"),
            *(ring if inner_ring else []),
            place(0, 0.8 * scale, mark(rim[1], 4.4), scale=scale),
            place(0, 0, mark(mark_light, 4.4), scale=scale, stroke_opacity=0.9),
            line(f"M{-15 * scale} {-8 * scale}A{17 * scale} {17 * scale} 0 0 1 {-6 * scale} {-16 * scale}", WHITE,
                 2.4 * scale, stroke_opacity=0.7)]


def coin():
    return [place(32, 31, *coin_face(27, "coinFace"))]


def coins():
    def lying(y):
        return [ellipse(38, y + 4, 27, 9.5, COIN_EDGE), ellipse(38, y, 27, 9.5, GOLD_DARK),
                ellipse(38, y - 1.5, 23, 7.5, GOLD)]

    stack = [part for y in (80, 71, 62, 53) for part in lying(y)]
    return [ellipse(48, 88, 40, 6, "#000", fill_opacity=0.15), *stack, place(62, 46, *coin_face(25, "stackFace")),
            sparkle(84, 16, 8, GOLD_LIGHT), sparkle(18, 30, 5, WHITE)]


def bolt():
    shape = "M4-17-9 2H-1L-4 17 9-3H1z"
    return [downward_gradient("boltDisc", VIOLET, VIOLET_DARK),
            circle(24, 25.5, 22, "#2a1a70"), circle(24, 24, 22, "url(#boltDisc)"),
            circle(24, 24, 18.5, "none", stroke=WHITE, stroke_width=1.6, stroke_opacity=0.25),
            place(24, 25.5, path(shape, "#c47d06", stroke="#c47d06", stroke_width=2.4)),
            place(24, 24, path(shape, GOLD, stroke=GOLD, stroke_width=2.4)),
            place(24, 24, line("M1.5-11-4 -1", "#fff3c4", 1.8))]


def multiplier():
    return [radial_gradient("burst", "#ff8dbd", PINK, y=0.4),
            place(50, 52, path(star(48, 40, 14), PINK_DARK)),
            place(50, 50, path(star(48, 40, 14), "url(#burst)")),
            circle(50, 50, 33, "none", stroke=WHITE, stroke_width=2.2, stroke_opacity=0.45),
            sparkle(78, 18, 7, PAPER), sparkle(20, 80, 5, GOLD_LIGHT)]


def lock():
    return [downward_gradient("lockBody", GOLD_LIGHT, GOLD_DARK),
            line("M20 30V21a12 12 0 0 1 24 0V30", "#8f9b98", 7.5), line("M20 30V21a12 12 0 0 1 24 0V30", "#dfe6e3", 4),
            rect(11, 30, 42, 30, 8, COIN_EDGE), rect(11, 27, 42, 30, 8, "url(#lockBody)"),
            rect(16, 31, 32, 4, 2, WHITE, fill_opacity=0.45),
            circle(32, 41, 4.6, INK), rect(30, 41, 4, 9, 2, INK)]


def avatar():
    return [downward_gradient("avatarDisc", "#d8f1e4", "#9fd3bb"),
            circle(32, 32, 30, WHITE), circle(32, 32, 27, "url(#avatarDisc)"),
            circle(32, 25, 10, "#3f8a6c"), path("M13 52C15 40 23 36 32 36S49 40 51 52A27 27 0 0 1 13 52z", "#3f8a6c")]


def cashout_face(face, edge, light):
    return [rect(0, 5, 200, 59, 18, edge), rect(0, 0, 200, 59, 18, face),
            rect(10, 5, 180, 10, 5, light, fill_opacity=0.35)]


def shine():
    return [path("M18 0H40L22 120H0z", WHITE, fill_opacity=0.42), path("M44 0H50L32 120H26z", WHITE, fill_opacity=0.3)]


def pattern():
    spots = [(26, 30, -14), (94, 22, 12), (58, 84, 0), (130, 76, -20), (24, 132, 18), (104, 138, -6)]
    return [pip(SUITS[i % 4], x, y, 26, WHITE, turn=turn, fill_opacity=0.045) for i, (x, y, turn) in enumerate(spots)]


def glow():
    """A soft light that fades into whatever lies behind it."""
    stops = [element("stop", offset=offset, stop_color="#8ff0c4", stop_opacity=opacity)
             for offset, opacity in ((0, 0.5), (0.45, 0.22), (1, 0))]
    light = element("radialGradient", *stops, id="light", cx=0.5, cy=0.5, r=0.5, fx=0.5, fy=0.5)
    return [element("defs", light), circle(100, 100, 100, "url(#light)")]


def touch_sparkle():
    return [place(24, 24, ring(5, place(0, -16, path("M0-5 1.6 0 0 5-1.6 0z", GOLD_LIGHT)))),
            sparkle(24, 24, 10, PAPER)]


def main():
    pictures = {"coin": ("0 0 64 64", coin()), "coins": ("0 0 96 96", coins()), "bolt": ("0 0 48 48", bolt()),
                "multiplier": ("0 0 100 100", multiplier()), "lock": ("0 0 64 64", lock()),
                "avatar": ("0 0 64 64", avatar()),
                "cashout-green": ("0 0 200 64", cashout_face("#1fa871", "#127650", "#b6f3d4")),
                "cashout-grey": ("0 0 200 64", cashout_face("#a3afac", "#77827f", WHITE)),
                "shine": ("0 0 50 120", shine()), "pattern": ("0 0 160 160", pattern()), "glow": ("0 0 200 200", glow()),
                "sparkle": ("0 0 48 48", touch_sparkle())}
    for name, (view_box, shapes) in pictures.items():
        save(f"dashboard/{name}", view_box, *shapes)


if __name__ == "__main__":
    main()
