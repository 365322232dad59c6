"""Draws the medallions that crown the dialogs. Each has a paper rim, to sit on both the sheet and the scrim."""

from deck import ACE, DIAMONDS, HEARTS, KING, SPADES, pip, plain_card
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, PAPER, RED, RED_DARK, WHITE, circle, downward_gradient, ellipse,
                 group, line, mirrored, path, place, polar, rect, ring, save, sparkle, star)

RADIUS = 61
GILT = "url(#gilt)"


def medallion(light, dark, *picture):
    rays = ring(12, path(f"M0 0L{polar(RADIUS, -7.5)}A{RADIUS} {RADIUS} 0 0 1 {polar(RADIUS, 7.5)}z", WHITE))
    return [downward_gradient("disc", light, dark), downward_gradient("gilt", "#ffdf74", "#f9b226"),
            place(72, 72, circle(0, 0, 69, PAPER), circle(0, 3, RADIUS, "#dccfb2"), circle(0, 0, RADIUS, "url(#disc)"),
                  group(rays, fill_opacity=0.09), *picture)]


def shadow(y, width):
    return ellipse(0, y, width, 4.5, "#000", fill_opacity=0.16)


def gold_star(x, y, size, turn=0):
    def shape(drop, colour):
        return place(0, drop, path(star(10, 5), colour, stroke=colour, stroke_width=3))

    return place(x, y, shape(1.6, GOLD_DARK), shape(0, GOLD), line("M-2.6-3.6-.4-7.6", GOLD_LIGHT, 1.6),
                 scale=size / 10, turn=turn)


def win():
    return medallion(
        "#35c48a", "#127650", shadow(44, 29),
        mirrored(line("M24-27H39C41-8 32 0 19 2", "#eda21c", 6)),
        path("M-5 10H5Q5 24 13 29H-13Q-5 24-5 10z", "#eda21c"),
        path("M-27-36H27C28-4 17 15 0 15S-28-4-27-36z", GILT),
        path("M17-36H27C28-4 17 15 0 15 12 9 18-10 17-36z", GOLD_DARK, fill_opacity=0.3),
        rect(-30, -41, 60, 8, 4, GOLD_LIGHT), line("M-20-26Q-19.5-12-14-3", "#fff6d6", 3.4),
        place(0, -13, path(star(11, 5.2), PAPER, stroke=PAPER, stroke_width=2.4)),
        rect(-17, 26, 34, 7, 3, GOLD), rect(-23, 31, 46, 13, 4, "#7a4424"), rect(-10, 35, 20, 5, 2, GOLD_LIGHT),
        sparkle(-40, 19, 8, PAPER), sparkle(41, 17, 6, GOLD_LIGHT), sparkle(0, -51, 5, PAPER))


def lose():
    face = [mirrored(ellipse(12, -1, 3.6, 4.6, INK), circle(13, -2.8, 1.3, WHITE),
                     line("M8-13Q12-9.5 18-9.5", INK, 2.2),
                     ellipse(21, 7, 4.4, 3, RED, fill_opacity=0.28)),
            line("M-7 17Q0 10.5 7 17", INK, 2.8)]
    return medallion(
        "#78aee6", "#3a67b5", shadow(46, 31),
        place(15, 4, rect(-27, -38, 54, 76, 7, PAPER), rect(-23, -34, 46, 68, 4, RED), turn=16),
        place(-7, 1, rect(-28, -39, 60, 82, 8, "#000", fill_opacity=0.14), rect(-30, -41, 60, 82, 8, WHITE),
              pip(SPADES, -20, -30, 11), pip(SPADES, 20, 30, 11, turn=180), *face,
              path("M15 5C9 13 11.5 17 15 17S21 13 15 5z", "#5bb8f0"), turn=-8))


def auto_finish():
    wand = [rect(-4.5, 0, 9, 66, 4.5, "#2b1f52"), path("M-4.5 53H4.5V61.5a4.5 4.5 0 0 1-9 0z", PAPER),
            line("M-1.5 22V47", "#7f6cc0", 1.8)]
    return medallion(
        "#a874e0", "#5c36a3", place(11, -12, *wand, turn=42), gold_star(12, -14, 24, turn=14),
        sparkle(-29, -24, 10, PAPER), sparkle(33, 27, 9, PAPER), sparkle(6, 39, 6, GOLD_LIGHT),
        sparkle(-42, 3, 5, GOLD_LIGHT), sparkle(-9, -46, 5, GOLD_LIGHT), circle(47, 4, 2.2, PAPER),
        circle(-17, -6, 1.8, PAPER))


def new_game():
    arrow = [line("M-33-36.4A49 49 0 0 1 25-42.2", GOLD, 5.5),
             path("M36-33.5 20.5-35.5 29-48z", GOLD, stroke=GOLD, stroke_width=2.5)]
    return medallion(
        "#35c48a", "#127650", ring(2, *arrow),
        place(-20, 1, plain_card(KING, DIAMONDS), scale=0.35, turn=-18),
        place(0, -2, plain_card(6, SPADES), scale=0.35), place(20, 1, plain_card(ACE, HEARTS), scale=0.35, turn=18))


def alert():
    bell = [circle(0, -37, 6, "#eda21c"), circle(0, 29, 9, GOLD_DARK),
            path("M-32 21C-22 12-25-4-22-14-16-41 16-41 22-14 25-4 22 12 32 21z", GILT),
            path("M6-33.5Q18-30 22-14C25-4 22 12 32 21H19C11 8 20-20 6-33.5z", GOLD_DARK, fill_opacity=0.3),
            rect(-35, 18, 70, 9, 4.5, GOLD_LIGHT), line("M-16-4Q-16-21-7-26", "#fff6d6", 3.4)]
    return medallion("#4dbbdc", "#2473b3",
                     place(0, 1, *bell, mirrored(line("M32-27Q38-19 38-8M41-31Q47-22 47.5-11", PAPER, 3)), turn=10))


def rating():
    return medallion(
        "#ffa596", "#ee6470", pip(HEARTS, 0, 19, 64, RED_DARK), pip(HEARTS, 0, 15, 64, "#e02f3f"),
        line("M-24 2Q-23-8-14-8.5", "#ffc4c4", 3.8),
        gold_star(-32, -28, 11, turn=-22), gold_star(0, -37, 14), gold_star(32, -28, 11, turn=22),
        sparkle(-41, 24, 6, PAPER), sparkle(41, 24, 6, PAPER))


def terms():
    page = [rect(-25, -37, 54, 72, 7, "#000", fill_opacity=0.14), rect(-27, -39, 54, 72, 7, WHITE),
            path("M12-39H20a7 7 0 0 1 7 7V-24z", "#dccfb2"),
            rect(-18, -26, 28, 4.5, 2.25, INK), *[rect(-18, y, 36, 3.4, 1.7, "#b9c3c4") for y in (-15, -7, 1)],
            rect(-18, 9, 20, 3.4, 1.7, "#b9c3c4")]
    seal = [circle(0, 2, 15, GOLD_DARK), circle(0, 0, 15, GILT), circle(0, 0, 11, "none", stroke=GOLD_LIGHT,
                                                                      stroke_width=1.6),
            line("M-6.5 0.5-1.5 5.5 7-4", PAPER, 3.6, stroke_linejoin="round")]
    return medallion(
        "#5fcfa4", "#1b8467", shadow(44, 29), place(-4, -1, *page, turn=-6), place(17, 24, *seal),
        sparkle(-40, 22, 7, PAPER), sparkle(39, -27, 6, GOLD_LIGHT), sparkle(-36, -33, 4, PAPER))


def account():
    shade = "#dccfb2"
    bust = [path("M-31 36C-31 12-17 4 0 4S31 12 31 36z", shade), path("M-27 36C-27 14-14 7 2 7S31 13 31 36z", PAPER),
            circle(0, -18, 17, shade), circle(1.6, -19, 15.6, PAPER)]
    coin = [circle(0, 2.5, 15, GOLD_DARK), circle(0, 0, 15, GILT),
            circle(0, 0, 10.5, "none", stroke=GOLD_LIGHT, stroke_width=1.6),
            place(0, 0.6, path(star(6.6, 3.1), PAPER, stroke=PAPER, stroke_width=1.2))]
    return medallion(
        "#8f9cf5", "#4652c4", place(-6, 0, *bust), place(24, 25, *coin),
        sparkle(-40, -22, 7, PAPER), sparkle(38, -28, 6, GOLD_LIGHT), sparkle(-42, 24, 4, GOLD_LIGHT))


def delete():
    shade = "#dccfb2"
    can = [rect(-22, -18, 44, 54, 8, shade), rect(-24, -20, 44, 54, 8, PAPER),
           *[rect(x, -8, 5, 32, 2.5, "#e6a9a6") for x in (-14, -4.5, 5)],
           rect(-31, -31, 62, 9, 4.5, shade), rect(-32, -33, 62, 9, 4.5, PAPER),
           path("M-10-33V-39a4 4 0 0 1 4-4H4a4 4 0 0 1 4 4V-33", "none", stroke=PAPER, stroke_width=5)]
    return medallion(
        "#f47a6f", "#b8322f", shadow(44, 27), place(2, 6, *can, turn=6),
        sparkle(-41, 20, 6, PAPER), sparkle(38, -30, 6, GOLD_LIGHT), sparkle(-36, -34, 4, PAPER))


def main():
    for draw in [win, lose, auto_finish, new_game, alert, rating, terms, account, delete]:
        save("badges/" + draw.__name__.replace("_", "-"), "0 0 144 144", *draw())


if __name__ == "__main__":
    main()
