"""The game's colours. A colour that only one picture uses stays with that picture."""

from .paint import linear

WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff8e7"
PLUM = "#2b1b4d"
NIGHT = "#160d2e"
INK = "#1f1a33"
CRIMSON = "#d62839"
PALE_GOLD = "#ffe28a"
MARIGOLD = "#ffc840"
DEEP_GOLD = "#d99a1e"
BRONZE = "#7a4a10"
LAMPLIGHT = "#ffd977"
GOLD_EDGE = "#8a560c"
WOOD_EDGE = "#3a1a0a"
RED_EDGE = "#6d1220"

# Gradients run from top to bottom, since the one light is above.
GOLD = linear("#fff3c0", (0.35, PALE_GOLD), DEEP_GOLD)
BRASS = linear("#fff0b8", "#ffd257", DEEP_GOLD)
OLD_BRASS = linear("#e9b23a", "#b87412")
IVORY = linear(WHITE, "#f3e3bf")
VELVET = linear("#3d2870", PLUM, "#1d1239")
VIOLET = linear("#7a4fd0", "#47288f")
HOLLOW = linear("#120a26", "#24163f")
WOOD = linear("#b5672d", "#6e3514")
SKY = linear("#6cc4ff", "#d5f1ff")
GREEN = linear("#6be685", "#35c759", "#22a545")
RED = linear("#ff7d78", "#e5484d", "#c42f3c")
AMBER = linear("#ffd45e", "#ffb020", "#f08f0a")
BLUE = linear("#7cc4ff", "#3b9eff", "#2379e0")
PURPLE = linear("#9a72ec", "#7249cf", "#5733ab")
GREY = linear("#8d8a9c", "#726f82", "#5f5c6f")

# The face and the side of raised gold letters.
GOLD_LETTERS = ("#fffbe0", PALE_GOLD, "#f5b32e")
GOLD_LETTER_SIDE = "#b9720f"
