"""Draws the pictures of the engagement features that the app keeps but does not offer: the holiday gift box, open and
closed, and the B3 wallet."""

from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, RED, RED_DARK, WHITE, downward_gradient, ellipse, line, mirrored, path,
                 place, rect, save, sparkle)

TEAL = "#1c8f88"
TEAL_DARK = "#0f5f5a"
VIOLET = "#6a4fd8"
VIOLET_DARK = "#3f2a9a"


def bow(y):
    """Two loops and their knot, centred on x = 32."""
    loop = "M0 0C-4-10-18-14-18-6-18 0-8 2 0 0z"
    return [place(32, y, mirrored(path(loop, RED_DARK)), scale=1.05), place(32, y - 1, mirrored(path(loop, RED))),
            line(f"M26 {y - 7}Q28 {y - 4} 30 {y - 2}M38 {y - 7}Q36 {y - 4} 34 {y - 2}", WHITE, 1.4, stroke_opacity=0.5),
            rect(28.5, y - 4, 7, 7, 2.5, RED_DARK)]


def gift():
    """The closed box, with its lid, ribbon and bow."""
    return [downward_gradient("giftBox", TEAL, TEAL_DARK), downward_gradient("giftLid", "#28b3aa", TEAL),
            ellipse(32, 58, 22, 3.5, "#000", fill_opacity=0.18),
            rect(12, 28, 40, 29, 4, "url(#giftBox)"),
            rect(8, 20, 48, 11, 4, "url(#giftLid)"),
            rect(8, 28, 48, 3, 0, TEAL_DARK, fill_opacity=0.45),
            rect(28, 20, 8, 37, 0, RED), rect(28, 20, 2.5, 37, 0, WHITE, fill_opacity=0.25),
            *bow(20),
            sparkle(54, 10, 5, GOLD_LIGHT), sparkle(9, 13, 3.4, WHITE)]


def gift_open():
    """The box with its lid lifted and a glow of coins inside."""
    return [downward_gradient("openBox", TEAL, TEAL_DARK), downward_gradient("openLid", "#28b3aa", TEAL),
            ellipse(32, 58, 22, 3.5, "#000", fill_opacity=0.18),
            path("M14 30 32 4 50 30z", GOLD_LIGHT, fill_opacity=0.55),
            place(32, 27, ellipse(0, 0, 12, 4, GOLD_DARK), ellipse(-5, -3, 6, 3, GOLD), ellipse(5, -4, 6, 3, GOLD),
                  ellipse(0, -6, 6, 3, GOLD_LIGHT)),
            rect(12, 28, 40, 29, 4, "url(#openBox)"),
            rect(28, 28, 8, 29, 0, RED), rect(28, 28, 2.5, 29, 0, WHITE, fill_opacity=0.25),
            place(10, 16, rect(-4, -5, 40, 10, 4, "url(#openLid)"), rect(12, -5, 8, 10, 0, RED), turn=-18),
            sparkle(32, 6, 6, WHITE), sparkle(52, 16, 4, GOLD_LIGHT), sparkle(11, 30, 3, GOLD_LIGHT)]


def wallet():
    """A purse of the old token, with its clasp."""
    return [downward_gradient("walletBody", VIOLET, VIOLET_DARK),
            ellipse(32, 56, 24, 3.5, "#000", fill_opacity=0.18),
            rect(10, 12, 40, 12, 4, GOLD_DARK), rect(13, 9, 34, 10, 3, GOLD),
            rect(6, 17, 52, 37, 7, "url(#walletBody)"),
            rect(6, 17, 52, 5, 3, WHITE, fill_opacity=0.15),
            rect(38, 29, 22, 14, 6, VIOLET_DARK),
            place(47, 36, ellipse(0, 0, 4.5, 4.5, GOLD), ellipse(-1, -1, 1.6, 1.6, GOLD_LIGHT)),
            line("M12 47H30", WHITE, 2, stroke_opacity=0.3)]


def main():
    pictures = {"gift": gift(), "gift-open": gift_open(), "wallet": wallet()}
    for name, shapes in pictures.items():
        save(f"engagement/{name}", "0 0 64 64", *shapes)


if __name__ == "__main__":
    main()
