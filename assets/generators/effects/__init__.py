"""The effects that windows show in their holders, and the dice."""

from . import dice, emblems, illustrations, landings, light, rewards
from .parts import SPRITE_FOLDER


def generate():
    """Yields every source of the effects."""
    for module in (light, emblems, dice):
        for name, picture in module.sprites():
            yield f"{SPRITE_FOLDER}/{name}.svg", picture
    for module in (rewards, landings, dice):
        for template in module.templates():
            yield f"Art/UIEffect/{template['name']}.prefab.json", template
    yield "Art/UISprite/event_coin_gold.svg", illustrations.bag_of_gold()
    yield "Art/UISprite/event_warning.svg", illustrations.tax_demand()
