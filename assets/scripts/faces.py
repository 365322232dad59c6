"""Draws the 52 card faces, as art/cards/face-N.svg with N = rank * 4 + suit.

A covered card shows only its top 34 to 43 units, or its left 34 in the waste, so both strips hold rank and suit.
"""

import courts
from deck import ACE, JACK, MIDDLE, RANKS, SUITS, VIEW_BOX, blank, glyph, pip
from svg import GOLD, GOLD_DARK, WHITE, circle, mirrored, place, rect, ring, save, sparkle

PANEL_TOP, PANEL_HEIGHT = 47, 97
PANEL_CENTRE = PANEL_TOP + PANEL_HEIGHT / 2


def pairs(x, *rows):
    return [(side * x, y) for y in rows for side in (-1, 1)]


def centred(*rows):
    return [(0, y) for y in rows]


# For each count, the size of a pip and the pips' places around the panel's centre.
LAYOUTS = {
    2: (36, centred(-22, 22)),
    3: (30, [(-24, -27), (0, 0), (24, 27)]),
    4: (31, pairs(21, -23, 23)),
    5: (27, pairs(25, -28, 28) + centred(0)),
    6: (25, pairs(21, -30, 0, 30)),
    7: (23, pairs(27, -31, 0, 31) + centred(-15.5)),
    8: (23, pairs(27, -31, 0, 31) + centred(-15.5, 15.5)),
    9: (19, pairs(27, -34.5, -11.5, 11.5, 34.5) + centred(0)),
    10: (19, pairs(27, -34.5, -11.5, 11.5, 34.5) + centred(-23, 23)),
}


def indices(rank, suit):
    return [glyph(rank, 19, 16.8, suit.ink), pip(suit, 19, 37, 12), pip(suit, 84, 18.5, 27)]


def panel(fill):
    return rect(6, PANEL_TOP, 92, PANEL_HEIGHT, 6, fill)


def ace(suit):
    rosette = [ring(16, circle(0, -35, 7, suit.deep_tint)), circle(0, 0, 36, WHITE, stroke=GOLD_DARK, stroke_width=1.2)]
    corners = mirrored(sparkle(37, -39, 5, GOLD_DARK), sparkle(37, 39, 5, GOLD_DARK))
    emblem = [pip(suit, 0, -1, 54), sparkle(0, 1, 6.5, GOLD)]
    return [panel(suit.tint), place(MIDDLE, PANEL_CENTRE, *rosette, corners, *emblem)]


def number(count, suit):
    size, places = LAYOUTS[count]
    return [panel(suit.tint), *(pip(suit, MIDDLE + x, PANEL_CENTRE + y, size) for x, y in places)]


def court(rank, suit):
    return [panel(suit.deep_tint), circle(MIDDLE, 93, 37, suit.tint), place(MIDDLE, 0, courts.portrait(rank, suit)),
            rect(6, PANEL_TOP, 92, PANEL_HEIGHT, 6, "none", stroke=GOLD_DARK, stroke_width=1.4)]


def body(rank, suit):
    if rank == ACE:
        return ace(suit)
    return number(rank + 1, suit) if rank < JACK else court(rank, suit)


def main():
    for rank in range(len(RANKS)):
        for index, suit in enumerate(SUITS):
            save(f"cards/face-{rank * 4 + index}", VIEW_BOX, blank(), *indices(rank, suit), *body(rank, suit))


if __name__ == "__main__":
    main()
