"""The blackjack table: cards, chips, the felt with its two boxes, and the markers and banners of a hand."""

from . import banners, boxes, cards, chips, felt, markers


def generate():
    """Yields every source of the table."""
    for family in (cards, chips, felt, boxes, markers, banners):
        yield from family.sources()
