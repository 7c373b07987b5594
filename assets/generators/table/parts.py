"""The addresses, drawing orders and building blocks that the table's templates share."""

FELT_ORDER = -100
BOX_ORDER = 5
CHIP_ORDER = 10
CARD_ORDER = 15
MARKER_ORDER = 30
# Chips that are being paid out fly at 100.
BANNER_ORDER = 200


def picture(name, svg):
    """The source of one of the table's sprites."""
    return f"Art/Table/{name}.svg", svg


def sprite(name, order, **members):
    """A sprite renderer that shows one of the table's sprites."""
    return {"image": f"Assets/Art/Table/{name}", "order": order, **members}


def prefab(name, **members):
    """The source of a template."""
    return f"Art/Prefabs/{name}.prefab.json", {"name": name, **members}
