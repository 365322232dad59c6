"""The twelve court portraits, drawn around x = 0 in the card's own y, from 50 down to 144."""

from typing import NamedTuple

from deck import CLUBS, DIAMONDS, HEARTS, JACK, KING, QUEEN, SPADES, pip
from svg import GOLD, GOLD_DARK, PAPER, WHITE, circle, ellipse, group, line, mirrored, path, place, rect, ring

OUTLINE = "#33262e"
STEEL = "#eef3f8"
WOOD = "#a86a38"
LEAF = "#3aa864"
LIPS = "#d1344a"


class Look(NamedTuple):
    robe: str
    trim: str
    skin: str
    hair: str


def staff(colour, top):
    return rect(-1.6, top, 3.2, 16 - top, 1.6, colour)


# What the figures hold, gripped at the origin.
SWORD = [path("M-3.4-9V-52L0-60 3.4-52V-9z", STEEL), line("M0-50V-12", "#9fb0c4", 1), staff(WOOD, -8),
         rect(-8, -10, 16, 4, 2, GOLD)]
SCEPTRE = [staff(GOLD, -40), rect(-4, -39, 8, 3.4, 1.7, GOLD), circle(0, -45, 6, GOLD),
           circle(0, -45, 2.8, LIPS, stroke="none"), circle(0, -53, 2.2, GOLD)]
CLOVER_STAFF = [staff(GOLD, -40), pip(CLUBS, 0, -46, 17, LEAF), rect(-4, -38, 8, 3.4, 1.7, GOLD)]
JEWEL_STAFF = [staff(GOLD, -38), pip(DIAMONDS, 0, -47, 20, "#f0525a"), rect(-4, -39, 8, 3.4, 1.7, GOLD)]
SPEAR = [staff(WOOD, -40), path("M0-59 5-44 0-38-5-44z", STEEL), rect(-3.4, -39, 6.8, 3.4, 1.7, GOLD)]
HALBERD = [path("M0-45Q5-45 8-50 13-41 8-32 5-37 0-37L-7-41z", STEEL), staff(WOOD, -48),
           path("M-2.4-48 0-58 2.4-48z", STEEL)]
PENNANT = [path("M0-52H11L7.5-45 11-38H0z", LIPS), staff(WOOD, -53), circle(0, -55, 2.6, GOLD)]
HEART_STAFF = [staff(WOOD, -40), pip(HEARTS, 0, -46, 17, LIPS), rect(-3.4, -38, 6.8, 3.4, 1.7, GOLD)]
STEM = [rect(-1.1, -26, 2.2, 38, 1.1, LEAF), path("M0-9Q0-18 8-18 8-10 0-9z", LEAF)]
ROSE = [*STEM, place(0, -29, ring(5, circle(0, -4.4, 3.9, LIPS)), circle(0, 0, 4.2, "#f0647a"),
                     line("M-1.6 .6A1.8 1.8 0 1 1 .6 1.8", OUTLINE, 0.8))]
DAISY = [*STEM, place(0, -29, ring(7, ellipse(0, -5.2, 2.5, 3.6, WHITE)), circle(0, 0, 3.2, GOLD))]
TULIP = [*STEM, path("M0-39Q6-33 0-24-6-33 0-39z", "#c3a6f5"),
         path("M-6.5-37Q-1-35 0-30 1-35 6.5-37C8-19-8-19-6.5-37z", "#9069dd")]
MIRROR = [staff(GOLD, -20), ellipse(0, -27, 7.6, 9.6, GOLD), ellipse(0, -27, 4.8, 6.8, "#c9ecf7"),
          line("M-1.8-27 1.4-31", WHITE, 1.4)]


def holding(prop, sleeve, skin):
    return place(32, 127, *prop, path("M-6 17-5 4H5L6 17z", sleeve), rect(-6, 3, 12, 4, 2, PAPER),
                 rect(-4.8, -5, 9.6, 9, 4, skin))


def head(look):
    return [rect(-5.5, 104, 11, 16, 4, look.skin), mirrored(circle(15.5, 95, 3.2, look.skin)),
            path("M-15.5 88C-15.5 70 15.5 70 15.5 88V94C15.5 105 7 111 0 111S-15.5 105-15.5 94z", look.skin)]


def features(eye_level):
    return place(0, eye_level, mirrored(ellipse(10, 5.6, 3.2, 2.2, "#f2545b", fill_opacity=0.35),
                                        ellipse(6.4, 0, 1.9, 2.4, OUTLINE), circle(7, -0.9, 0.7, WHITE)),
                 line("M-1.5 4.8Q0 6.2 1.5 4.8", "#8a4630", 1), stroke="none")


def king(suit, look, beard, prop):
    return [
        path("M-37 144C-37 122-26 112-10 110H10C26 112 37 122 37 144z", look.robe),
        path("M-11 112H11V144H-11z", look.trim),
        mirrored(path("M8 108C20 107 30 113 33 122Q25 128 17 126L16 144H9z", WHITE),
                 path("M20 114l1.3 3.6h-2.6zM26.5 118l1.3 3.6h-2.6zM12.8 132l1.3 3.6h-2.6z", OUTLINE, stroke="none"),
                 path("M12 79C22 80 21 91 22 96 26 104 19 111 12 107z", look.hair)),
        circle(0, 136, 6, GOLD), pip(suit, 0, 136, 7, stroke="none"),
        *head(look), features(91),
        path(f"M-15.5 94Q-13 101-7 101H7Q13 101 15.5 94{beard}z", look.hair),
        path("M-4 103Q0 110 4 103z", "#b83a44", stroke_width=0.8),
        mirrored(path("M0 99C4 96 8 101 13 99.5 11 106 3 105.5 0 102z", look.hair, stroke_width=0.9),
                 line("M3.6 86.4Q6.6 84.8 9.8 86.6", OUTLINE, 1.3)),
        path("M-16 76C-19 54 19 54 16 76z", look.robe),
        path("M-17 79-22 60-10.5 69 0 55 10.5 69 22 60 17 79z", GOLD),
        mirrored(circle(22, 59, 2.6, PAPER)), circle(0, 54, 2.8, PAPER),
        path("M-18 76Q0 73 18 76V82Q0 79 -18 82z", "#f0a623"),
        pip(suit, 0, 68, 8.5, stroke="none"),
        group(mirrored(circle(10.5, 78.2, 1.6, WHITE)), circle(0, 77.6, 1.6, WHITE), stroke="none"),
        holding(prop, look.robe, look.skin),
    ]


def queen(suit, look, tresses, prop):
    return [
        mirrored(path(f"M0 69C15 69 22 79 22 91{tresses}H0", look.hair)),
        path("M-32 144C-31 128-22 119-6 116H6C22 119 31 128 32 144z", look.robe),
        path("M-10 128H10L6 144H-6z", look.trim),
        path("M-20 120Q-12 116-6 115H6Q12 116 20 120C17 138-17 138-20 120z", PAPER),
        path("M-15 118Q-5 116-5 112V106H5V112Q5 116 15 118C11 131-11 131-15 118z", look.skin),
        line("M-7 116Q0 125 7 116", GOLD_DARK, 1.4), pip(suit, 0, 123, 7.5, stroke="none"),
        mirrored(circle(15.5, 102, 2.3, GOLD, stroke_width=0.8)),
        path("M-15 88C-15 70 15 70 15 88V93C15 103 6 111 0 111S-15 103-15 93z", look.skin), features(93.5),
        mirrored(line("M7.6 93Q9.4 93.4 10.4 92.2", OUTLINE, 1),
                 path("M0 79Q5 86 12 87.5Q14 92 16 95C22 78 11 71 0 71", look.hair)),
        path("M-4.8 101.8Q0 103.6 4.8 101.8C3.4 107.6-3.4 107.6-4.8 101.8z", LIPS, stroke="none"),
        path("M-13 76-17 63Q-9 71-7.5 61-3 66 0 56 3 66 7.5 61 9 71 17 63L13 76Q0 72-13 76z", GOLD),
        mirrored(circle(17, 62, 2, PAPER), circle(7.8, 59.6, 1.8, PAPER)), circle(0, 55, 2.3, PAPER),
        ellipse(0, 68.4, 2.2, 2.8, look.robe, stroke="none"),
        group(holding(prop, look.robe, look.skin), transform="scale(-1 1)"),
    ]


def jack(suit, look, locks, prop):
    return [
        mirrored(path(f"M0 78H15{locks}H0", look.hair)),
        path("M-33 144C-33 126-24 117-8 115H8C24 117 33 126 33 144z", look.trim),
        path("M-18 144V117.5L-8 115H8L18 117.5V144z", look.robe),
        mirrored(line("M25 126Q27 134 26.5 140", OUTLINE, 0.8)),
        pip(suit, 0, 134.5, 12, GOLD, stroke="none"),
        *head(look), features(94),
        mirrored(path("M0 118 8 111.5 15 116 8 125z", WHITE), line("M4 89.4Q6.6 88 9.2 89.4", OUTLINE, 1)),
        path("M-4.8 102.4Q0 104 4.8 102.4C3.4 108-3.4 108-4.8 102.4z", WHITE, stroke_width=0.9),
        path("M-16 92C-19 74 19 74 16 92Q12 88 11 83 4 88-3 85.5L-2 83Q-7 87-12 86z", look.hair),
        path("M-8 74C-8 60-20 51-37 54-34 56-32 58-31 61L-27 61-28 64Q-22 74-8 74z", WHITE),
        line("M-12 70Q-18 59-29 56.5", "#a9b4c2", 0.9),
        path("M-17 80C-24 70-10 62 5 62 22 62 29 74 17 80z", look.robe),
        path("M-18 78Q0 71 18 76V82Q0 77-18 84z", look.trim), circle(-11.5, 77, 3.6, GOLD),
        holding(prop, look.trim, look.skin),
    ]


ROUND_BEARD = "C20 112 10 124 0 124S-20 112-15.5 94"
POINTED_BEARD = "C19 110 8 119 0 128-8 119-19 110-15.5 94"
FORKED_BEARD = "C19 108 14 119 6 126L0 120-6 126C-14 119-19 108-15.5 94"
CURLY_BEARD = "Q20 102 16 107 18 116 9 117 7 124 0 122-7 124-9 117-18 116-16 107-20 102-15.5 94"

WAVES = "C22 99 28 102 26 110 32 118 26 126 18 126"
STRAIGHT = "C22 104 24 114 27 124"
CURLS = "Q29 95 25 102 31 108 25 113 27 122 16 122"
BUNS = "C31 90 31 106 19 106Q14 106 12 102"

BOB = "C22 84 20 96 22 103Q18 109 10 106"
CROP = "C21 82 20 92 16 98"
MOP = "Q23 80 20 87 25 92 20 97 22 105 11 105"

PORTRAITS = {
    (KING, CLUBS): king(CLUBS, Look("#23915f", "#f2d27a", "#f6c9a0", "#a85a2c"), CURLY_BEARD, CLOVER_STAFF),
    (KING, SPADES): king(SPADES, Look("#3560b8", "#8fb4ee", "#c58a5e", "#d5dae3"), POINTED_BEARD, SWORD),
    (KING, DIAMONDS): king(DIAMONDS, Look("#ee7429", "#8a3d7c", "#eab384", "#66412f"), FORKED_BEARD, JEWEL_STAFF),
    (KING, HEARTS): king(HEARTS, Look("#d9343f", "#3f5aa8", "#fdd5b5", "#f4f0ea"), ROUND_BEARD, SCEPTRE),
    (QUEEN, CLUBS): queen(CLUBS, Look("#23915f", "#f2d27a", "#c58a5e", "#4c3230"), CURLS, DAISY),
    (QUEEN, SPADES): queen(SPADES, Look("#3560b8", "#8fb4ee", "#fbdcc2", "#3b3a58"), STRAIGHT, TULIP),
    (QUEEN, DIAMONDS): queen(DIAMONDS, Look("#ee7429", "#8a3d7c", "#f6c9a0", "#b04a26"), BUNS, MIRROR),
    (QUEEN, HEARTS): queen(HEARTS, Look("#d9343f", "#f9b9c0", "#fdd5b5", "#eaa83e"), WAVES, ROSE),
    (JACK, CLUBS): jack(CLUBS, Look("#23915f", "#f2d27a", "#fdd5b5", "#d2702e"), MOP, HALBERD),
    (JACK, SPADES): jack(SPADES, Look("#3560b8", "#8fb4ee", "#f6c9a0", "#e5b24e"), BOB, SPEAR),
    (JACK, DIAMONDS): jack(DIAMONDS, Look("#ee7429", "#8a3d7c", "#c58a5e", "#43302e"), CROP, PENNANT),
    (JACK, HEARTS): jack(HEARTS, Look("#d9343f", "#3f5aa8", "#f6c9a0", "#7a4a2c"), CROP, HEART_STAFF),
}


def portrait(rank, suit):
    return group(*PORTRAITS[rank, suit], stroke=OUTLINE, stroke_width=1.1)
