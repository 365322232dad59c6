"""What every picture of a card shares: its outline, the four suits and the rank glyphs."""

from typing import NamedTuple

from svg import line, path, place, rect

WIDTH, HEIGHT = 104, 150
VIEW_BOX = f"0 0 {WIDTH} {HEIGHT}"
MIDDLE = WIDTH // 2
BLACK_INK = "#1b2830"
RED_INK = "#d92b35"


class Suit(NamedTuple):
    shape: str  # 20 units tall, around the origin
    ink: str
    tint: str
    deep_tint: str


CLUBS = Suit("M-2.3-1.5A4.6 4.6 0 1 1 2.3-1.5L1.9-.1 2.4-.3A4.5 4.5 0 1 1 1.7 4.4L.9 3.2Q1 8 3.8 10H-3.8"
             "Q-1 8-.9 3.2L-1.7 4.4A4.5 4.5 0 1 1-2.4-.3L-1.9-.1z", BLACK_INK, "#e9f5ea", "#c4e5cd")
SPADES = Suit("M0-10.4C2.6-6 9-2.8 9 2.4 9 7.2 3.4 8.2 1 4.8Q1.2 8.2 3.6 10H-3.6Q-1.2 8.2-1 4.8"
              "C-3.4 8.2-9 7.2-9 2.4-9-2.8-2.6-6 0-10.4z", BLACK_INK, "#eaf0fa", "#c8d8f2")
DIAMONDS = Suit("M0-10.5Q3.6-4.6 8.4 0 3.6 4.6 0 10.5-3.6 4.6-8.4 0-3.6-4.6 0-10.5z",
                RED_INK, "#fff2dc", "#ffdca8")
HEARTS = Suit("M0 9.8C-3 5.4-9.8 1.6-9.8-4-9.8-10.2-2-11.4 0-5.4 2-11.4 9.8-10.2 9.8-4"
              " 9.8 1.6 3 5.4 0 9.8z", RED_INK, "#feeceb", "#fbcdcd")
SUITS = [CLUBS, SPADES, DIAMONDS, HEARTS]

# Centre lines, 20 units tall around the origin, from Ace to King.
RANKS = [
    "M-8.5 10 0-10 8.5 10M-5.8 4.6H5.8",
    "M-6.4-5C-5.6-12 6.4-11.8 6.4-4.4 6.4 0 0 3.4-6.4 10H7",
    "M-5.8-10H6L-1-2.2C9.4-3 9.4 10.2-.2 10.2Q-4.4 10.2-6.6 7",
    "M4 10V-10L-8 4.8H8",
    "M5.8-10H-4.6L-5.6-1C9.6-6.4 10.4 10.2-.4 10.2Q-4.2 10.2-6.4 7.4",
    "M4.6-9.4C-3-12-6.8-5-6.8 3.4A6.8 6.7 0 0 0 6.8 3.6 6.8 6.4 0 0 0-6.8 3.4",
    "M-7-10H7L-2.4 10",
    "M0-1A5.6 4.6 0 0 1 0-10.2 5.6 4.6 0 0 1 0-1 6.8 5.6 0 0 0 0 10.2 6.8 5.6 0 0 0 0-1z",
    "M-4.6 9.4C3 12 6.8 5 6.8-3.4A6.8 6.7 0 0 0-6.8-3.6 6.8 6.4 0 0 0 6.8-3.4",
    "M-11-7.4-7.4-10V10M.4-4.6a5.4 5.5 0 0 1 10.8 0v9.2a5.4 5.5 0 0 1-10.8 0z",
    "M-1-10H5V3.8C5 11.8-5.8 12.2-6.8 5",
    "M0-10.2A8.4 10.1 0 0 0 0 10 8.4 10.1 0 0 0 0-10.2zM2.2 3.6 9 10.4",
    "M-6.2-10V10M6.4-10-6 2.8M-1.4-1.6 7.2 10",
]
ACE, JACK, QUEEN, KING = 0, 10, 11, 12


def blank(fill="#fffefb"):
    return rect(0.6, 0.6, WIDTH - 1.2, HEIGHT - 1.2, 8.5, fill, stroke="#8f948c", stroke_width=1.2)


def pip(suit, x, y, size, fill=None, **attributes):
    return place(x, y, path(suit.shape, fill or suit.ink), scale=size / 20, **attributes)


def glyph(rank, x, y, colour, scale=1):
    return place(x, y, line(RANKS[rank], colour, 4.6), scale=scale)


def plain_card(rank, suit):
    """A card with one big pip, around the origin, for pictures in which it is drawn very small."""
    return place(-MIDDLE, -HEIGHT // 2, rect(0, 0, WIDTH, HEIGHT, 13, "#fffefb", stroke="#b3a584", stroke_width=3),
                 glyph(rank, 24, 27, suit.ink, scale=1.3), pip(suit, MIDDLE + 2, 94, 64))
