"""The kit's colours. Its gradients run from top to bottom, since the one light is above."""

from sketch.shapes import linear

GOLD_EDGE = "#8a560c"
WOOD_EDGE = "#3a1a0a"
RED_EDGE = "#6d1220"

BRASS = linear("#fff0b8", "#ffd257", "#d99a1e")
OLD_BRASS = linear("#e9b23a", "#b87412")
IVORY = linear("#ffffff", "#f3e3bf")
VELVET = linear("#3d2870", "#2b1b4d", "#1d1239")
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
LAMPLIGHT = "#ffd977"
