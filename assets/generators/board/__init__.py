"""The board: its fifty nodes, the road and scenery behind them, their icons and flags, and the token."""

from . import landings, nodes, scenery, token


def generate():
    """Yields every source of the board."""
    yield "Art/Configs/tbmapnode.json", [node.row() for node in nodes.NODES]
    for node in nodes.NODES:
        yield f"UI/Board/{node.background}.svg", scenery.background(node)
    for name, svg in (*landings.icons(), *landings.flags(), ("token", token.picture())):
        yield f"UI/Board/{name}.svg", svg
