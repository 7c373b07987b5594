"""The token: a dapper fox in a top hat, who walks to the left."""

from sketch.paint import lit
from sketch.palette import BLACK, CREAM, CRIMSON, GOLD, INK, PALE_GOLD, WHITE
from sketch.shapes import circle, document, ellipse, group, line, outlined, path, rect

WIDTH, HEIGHT = 110, 130
FUR = "#fb8a2c"
SOCKS = "#4a2a2a"
COAT = "#5a34b0"

TAIL = "M62 108C82 116 104 104 104 80C104 70 100 63 96 58C92 70 78 72 76 86C75 93 70 96 62 96Z"
BODY = "M36 76C30 88 30 102 35 111H66C71 100 68 86 61 76Z"
JAW = "80 69C68 84 36 85 22 73C14 71 9 67 8 62"
HEAD = f"M21 46C26 30 62 26 73 45C76 52 78 58 83 62L77 64L{JAW}C15 59 19 54 21 46Z"
EARS = "M22 46C17 36 17 24 20 15C29 19 36 26 40 34ZM58 33C63 25 71 19 80 17C82 27 79 40 73 49Z"
LEGS = "M38 108L35 117C27 117 26 124 31 124H43L48 108ZM53 108L57 117C51 119 52 124 56 124H68L64 108Z"
HAT = "M35 31L33 9Q47 3 61 9L59 31Q66 31 66 34Q47 42 28 34Q28 31 35 31Z"


def _eye(x, width):
    return ellipse(x, 54, width, 5.6, INK) + circle(x - 1.2, 51.8, 1.8, WHITE)


def figure():
    """The fox, filling the token's rectangle, with his feet on its bottom edge."""
    fox = group(
        path(TAIL, lit(FUR)),
        path("M96 58C100 63 104 70 104 80L97 77L93 83L89 76L81 76C86 70 93 66 96 58Z", CREAM),
        path(LEGS, SOCKS), path(BODY, lit(COAT)), path("M36 80H52L42 103Z", CREAM, stroke_width=1),
        path("M56 86C64 88 66 98 61 102C55 104 52 96 53 91", COAT), circle(58, 103, 4.2, SOCKS),
        path(EARS, FUR), path("M24 38L23 23L33 33ZM65 35L76 24L73 41Z", SOCKS, stroke="none"),
        path(HEAD, lit(FUR), stroke="none"),
        path(f"M8 62C18 64 24 60 31 62C40 66 46 64 54 62C64 60 72 64 {JAW}Z", CREAM, stroke="none"),
        path(HEAD, "none"), path("M44 83L35 79V89L44 85L53 89V79Z", CRIMSON, stroke_width=1.2),
        path(HAT, lit("#352457")), path("M34.5 24Q47 28 59.5 24L59 31Q47 35 35 31Z", GOLD, stroke_width=1),
        **outlined("#4a2210", 1.8),
    )
    face = [
        _eye(29, 3.4), _eye(50, 4.2), ellipse(10, 62, 4.6, 3.8, INK), circle(9, 60.6, 1.2, WHITE),
        path("M24 69Q33 71 41 67Q39 77 31 76Q26 75 24 69Z", "#a8283c", **outlined("#4a2210", 1.2)),
        ellipse(58, 66, 5, 3, "#ff8f8f", opacity=0.7),
        line("M25 45Q28 42 32 44M46 44Q51 41 56 45", SOCKS, 1.6),
        circle(42, 106, 1.6, PALE_GOLD), rect(38, 11, 3, 12, WHITE, 1.5, opacity=0.25),
    ]
    border = [path(part, WHITE, **outlined(WHITE, 7)) for part in (TAIL, BODY, HEAD, EARS, LEGS, HAT)]
    return [ellipse(52, 124, 34, 6, BLACK, opacity=0.25), border, fox, face]


def picture():
    """The token's sprite."""
    return document(WIDTH, HEIGHT, figure())
