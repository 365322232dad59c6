"""Draws the five faces of the cash-out survey's rating, from cross to delighted, and the coin of the cash-out screens."""

from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, PAPER, RED, WHITE, circle, downward_gradient, ellipse, group, line,
                 mirrored, path, place, save, sparkle, star)


def face(light, dark, *features):
    return [downward_gradient("skin", light, dark),
            circle(50, 53, 44, "#000", fill_opacity=0.14), circle(50, 50, 44, "url(#skin)"),
            path("M22 30Q34 14 54 12", WHITE, fill_opacity=0, stroke=WHITE, stroke_width=5, stroke_opacity=0.45),
            place(50, 50, *features)]


def eyes(height=5.5):
    return mirrored(ellipse(14, -8, 4.6, height, INK), circle(15.4, -10.2, 1.6, WHITE))


def cheeks():
    return mirrored(ellipse(24, 10, 6, 3.8, RED, fill_opacity=0.3))


def cross():
    return face("#ff8a6a", "#d8433a", eyes(4.2), mirrored(line("M6-20L21-15", INK, 3.4)),
                line("M-14 22Q0 10 14 22", INK, 4))


def sad():
    return face("#ffd36b", "#f0a21f", eyes(), mirrored(line("M8-19Q14-22 21-19", INK, 3)),
                line("M-12 20Q0 12 12 20", INK, 3.6), path("M-21-1C-25 6-23 10-20 10S-15 6-21-1z", "#5bb8f0"))


def neutral():
    return face("#ffd36b", "#f0a21f", eyes(), line("M-12 17H12", INK, 3.6))


def happy():
    return face("#ffd36b", "#f0a21f", eyes(), cheeks(), line("M-15 12Q0 27 15 12", INK, 3.8))


def delighted():
    return face("#ffe06e", "#f5a81c", mirrored(line("M9-8Q14-15 20-8", INK, 3.6)), cheeks(),
                path("M-18 8H18Q16 30 0 30T-18 8z", INK), path("M-10 22Q0 17 10 22Q6 28 0 28T-10 22z", RED),
                sparkle(-38, -34, 6, GOLD_LIGHT), sparkle(37, -36, 5, WHITE))


def coin():
    rim = [circle(0, 4, 40, GOLD_DARK), circle(0, 0, 40, GOLD), circle(0, 0, 31, GOLD_DARK, fill_opacity=0.45),
           circle(0, -1, 30, GOLD_LIGHT)]
    mark = group(path("M-13-16H3A10 10 0 0 1 3 4H-13z", "none", stroke=GOLD_DARK, stroke_width=6),
                 line("M-13-18V18M-1 4L13 18", GOLD_DARK, 6))
    return [place(60, 60, *rim, mark, path(star(5, 2.2), PAPER, transform="translate(-22 -22)"),
                  sparkle(34, -30, 7, PAPER))]


def main():
    for draw in [cross, sad, neutral, happy, delighted]:
        save("emoji/" + draw.__name__, "0 0 100 100", *draw())
    save("cashout/coin", "0 0 120 120", *coin())


if __name__ == "__main__":
    main()
