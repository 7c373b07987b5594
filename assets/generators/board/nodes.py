"""What each node of the board gives, and how it shows that."""

from typing import NamedTuple

from sketch.palette import CREAM

WIDTH, HEIGHT = 216, 360
NO_ITEM, COINS, PIECE = 0, 1001, 2001
TREASURE_FROM = 500


class Landing(NamedTuple):
    """A kind of landing, with the colour of its stone on the road."""

    item: int
    icon: str
    event: str
    colour: str


START = Landing(NO_ITEM, "icon_depart", "", CREAM)
EMPTY = Landing(NO_ITEM, "icon_none", "", "#d9cfc0")
WIN_PIECE = Landing(PIECE, "icon_random", "event_mystery", "#a35cf5")
LOSE_PIECE = Landing(PIECE, "icon_broken", "event_punish", "#e5484d")
GAIN = Landing(COINS, "icon_coins", "event_amazing", "#ffc42e")
TREASURE = Landing(COINS, "icon_treasure", "event_amazing", "#ffc42e")
TAX = Landing(COINS, "icon_tax", "event_punish", "#e5484d")


class Node(NamedTuple):
    """One node. Later nodes lie to the left."""

    id: int
    landing: Landing
    value: int

    @property
    def background(self):
        """The name of the node's stretch of road."""
        return f"map_bg_{self.id}"

    @property
    def flag(self):
        """The name of the pennant that says what the node gives or takes."""
        if self.landing.item == NO_ITEM:
            return "flag_start" if self.landing is START else "flag_none"
        return f"flag_{'gain' if self.value > 0 else 'loss'}_{abs(self.value)}"

    def row(self):
        """The node's row in the table."""
        return {
            "id": self.id, "map_item": "MapItem", "map_width": WIDTH, "map_bg": self.background,
            "offset_x": 0, "map_flag": self.flag, "map_icon": self.landing.icon,
            "map_event": self.landing.event, "item_id": self.landing.item, "item_value": self.value,
        }


def _coins(amount):
    return (TAX if amount < 0 else TREASURE if amount >= TREASURE_FROM else GAIN), amount


_REST, _PIECE, _BREAK = (EMPTY, 0), (WIN_PIECE, 1), (LOSE_PIECE, -1)

# Ten nodes to a region. Node 13 must give nothing, because the tutorial stages its own landing there.
_ROUTE = (
    (START, 0), _coins(50), _PIECE, _coins(100), _REST, _PIECE, _coins(200), _PIECE, _coins(-50), _PIECE,
    _coins(100), _coins(50), _REST, _coins(150), _PIECE, _REST, _PIECE, _coins(500), _BREAK, _PIECE,
    _coins(100), _PIECE, _REST, _coins(200), _PIECE, _coins(-100), _REST, _PIECE, _coins(300), _PIECE,
    _coins(150), _REST, _PIECE, _coins(500), _PIECE, _BREAK, _REST, _coins(200), _PIECE, _coins(-100),
    _PIECE, _coins(300), _REST, _PIECE, _coins(-150), _REST, _coins(1000), _PIECE, _coins(100), _PIECE,
)
NODES = [Node(number, *stop) for number, stop in enumerate(_ROUTE, start=1)]
