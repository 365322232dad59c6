"""Draws the felt, the card backs, the marks on the table and the draw-mode choices."""

from deck import ACE, CLUBS, DIAMONDS, HEARTS, HEIGHT, MIDDLE, SPADES, VIEW_BOX, WIDTH, blank, glyph, pip, plain_card
from svg import (FELT, GOLD, GOLD_LIGHT, PAPER, WHITE, circle, downward_gradient, group, line, mirrored, path,
                 place, radial_gradient, rect, ring, save, sparkle, star)


def back(ground, *ornament):
    """A back whose ground is the gradient `ground`, with the ornament drawn around the card's centre."""
    return [ground, blank(PAPER), rect(5, 5, 94, 140, 5, "url(#ground)"), place(MIDDLE, HEIGHT // 2, *ornament)]


def keyline(colour):
    return rect(-43, -66, 86, 132, 3, "none", stroke=colour, stroke_width=1.2)


def fourfold(*children):
    return mirrored(*children, group(*children, transform="scale(1 -1)"))


def ruby_back():
    lattice = "".join(f"M{x} {y - 7}l5.5 7-5.5 7-5.5-7z" for y in range(-56, 57, 16) for x in range(-33, 34, 13))
    return back(radial_gradient("ground", "#e2504c", "#b52a37"),
                place(0.5, 0, path(lattice, WHITE, fill_opacity=0.17)), keyline(GOLD_LIGHT),
                path("M0-45Q13-20 33 0 13 20 0 45-13 20-33 0-13-20 0-45z", "#951f30", stroke=GOLD, stroke_width=2),
                ring(4, path("M0-4C-11-11-5-19 0-24 5-19 11-11 0-4z", GOLD)),
                place(0, 0, ring(4, circle(0, -15, 1.8, PAPER)), turn=45), circle(0, 0, 3, PAPER),
                fourfold(circle(0, 31, 2, GOLD)))


def midnight_back():
    stars = [(-30, -54, 5), (-8, -57, 2.5), (12, -48, 3.5), (32, -56, 3), (31, -35, 4.5),
             (-20, -39, 2.5), (-35, -28, 3)]
    return back(radial_gradient("ground", "#4169c9", "#1f2f73"), keyline(GOLD_LIGHT),
                ring(2, *(sparkle(x, y, size, GOLD_LIGHT) for x, y, size in stars)),
                circle(0, 0, 27, "#1b2861", stroke=GOLD, stroke_width=1.6), ring(24, circle(0, -31.5, 1, GOLD_LIGHT)),
                path("M4-18.6A19 19 0 1 0 17.4 7.6 15 15 0 0 1 4-18.6z", GOLD), sparkle(9, -5, 6.5, PAPER))


def amethyst_back():
    petal = "M0-8C-9-16-6-27 0-34 6-27 9-16 0-8z"
    return back(radial_gradient("ground", "#9a5fd0", "#56308f"), keyline("#e6d0ff"),
                fourfold(line("M43 42A24 24 0 0 0 19 66M43 50A16 16 0 0 0 27 66", "#e6d0ff", 1.2),
                         circle(37, 60, 2.6, GOLD), sparkle(0, 52, 8, GOLD)),
                circle(0, 0, 37, "#48257d", fill_opacity=0.55),
                place(0, 0, ring(8, path(petal, "#c59bf0")), turn=22.5),
                ring(8, path(petal, "#f6ecff", stroke="#6a3da6", stroke_width=1)),
                circle(0, 0, 10, GOLD, stroke="#6a3da6", stroke_width=1.4), sparkle(0, 0, 6, PAPER))


def sunrise_back():
    waves = [path(f"M-47 {y}q5.9 {lift} 11.75 0{'t11.75 0' * 7}V65a5 5 0 0 1-5 5H-42a5 5 0 0 1-5-5z", colour)
             for y, lift, colour in [(16, 5, "#7fd6e0"), (29, -5, "#3fb0d2"), (42, 5, "#2885bd"), (55, -5, "#235f9f")]]
    return back(downward_gradient("ground", "#f0683f", "#ffc867", "#ffe9a8"),
                place(0, 2, ring(14, path("M-3-26 0-39 3-26z", PAPER, fill_opacity=0.8)), circle(0, 0, 21, PAPER),
                      circle(0, 0, 17.5, GOLD)),
                *waves, line("M-31-48q4-4 7 1 3-5 7-1M14-54q3.5-3.5 6 1 2.5-4.5 6-1", PAPER, 1.6), keyline(PAPER))


def frame():
    return rect(1.5, 1.5, WIDTH - 3, HEIGHT - 3, 8, "#041a16", fill_opacity=0.17, stroke=WHITE, stroke_opacity=0.26,
                stroke_width=2.4)


def empty_stock():
    return [rect(2, 2, WIDTH - 4, HEIGHT - 4, 8, "none", stroke=WHITE, stroke_width=4),
            place(MIDDLE, HEIGHT // 2, line("M24.4 8.9A26 26 0 1 1 13-22.5", WHITE, 9),
                  path("M25-12 4-13 17-33z", WHITE, stroke=WHITE, stroke_width=3))]


def hint():
    """Without a blur filter, the glow is a stack of ever wider, faint strokes."""
    def border(colour, width, opacity=None):
        return rect(0, 0, WIDTH, HEIGHT, 9, "none", stroke=colour, stroke_width=width, stroke_opacity=opacity)

    glow = [rect(-spread / 2, -spread / 2, WIDTH + spread, HEIGHT + spread, 9 + spread / 2, "none", stroke=GOLD,
                 stroke_width=spread, stroke_opacity=0.17) for spread in range(8, 2, -1)]
    return [*glow, border("#ffb81f", 5.5), border("#fff0b8", 1.6)]


def felt():
    suits = [place(0, 0, pip(suit, 0, -72, 56, WHITE), turn=90 * i)
             for i, suit in enumerate([SPADES, HEARTS, CLUBS, DIAMONDS])]
    medallion = place(270, 590, *suits, path(star(26, 9, 4), WHITE),
                      circle(0, 0, 124, "none", stroke=WHITE, stroke_width=2),
                      circle(0, 0, 150, "none", stroke=WHITE, stroke_width=4), ring(36, circle(0, -137, 3, WHITE)),
                      fill_opacity=0.035, stroke_opacity=0.035)
    return [radial_gradient("felt", "#1a8866", "#178160", FELT, "#106a4f", "#0a4f3d", y=0.44, radius=0.76),
            rect(0, 0, 540, 960, None, "url(#felt)"), medallion]


def fan(*cards):
    first = -(len(cards) - 1) / 2
    shadow = rect(-MIDDLE, -69, WIDTH, HEIGHT, 13, "#5b4a24", fill_opacity=0.18)
    return [place(60 + 21 * step, 43 + 3 * abs(step), shadow, card, scale=0.5, turn=12 * step)
            for step, card in ((first + i, card) for i, card in enumerate(cards))]


def main():
    for index, design in enumerate([ruby_back, midnight_back, amethyst_back, sunrise_back]):
        save(f"cards/back-{index}", VIEW_BOX, *design())
    save("cards/frame", VIEW_BOX, frame())
    save("cards/frame-foundation", VIEW_BOX, frame(),
         group(glyph(ACE, MIDDLE, HEIGHT // 2, WHITE, scale=2), stroke_opacity=0.24))
    save("cards/empty-stock", VIEW_BOX, *empty_stock())
    save("cards/hint", "-8 -8 120 166", *hint())
    save("cards/draw-one", "0 0 120 90", *fan(plain_card(ACE, HEARTS)))
    save("cards/draw-three", "0 0 120 90",
         *fan(plain_card(ACE, HEARTS), plain_card(1, SPADES), plain_card(2, DIAMONDS)))
    save("felt", "0 0 540 960", *felt())


if __name__ == "__main__":
    main()
