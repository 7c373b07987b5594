"""The scenes, in the order in which a player collects them: five themes of three.

A scene is a function that paints on a `Canvas`. Its name gives the picture's title and seeds its chance.
"""

from . import city, coast, desert, dreams, highlands

SCENES = (
    coast.lighthouse_point, coast.coral_garden, coast.palm_lagoon,
    highlands.fox_hollow, highlands.alpine_express, highlands.northern_lights,
    desert.balloon_canyon, desert.sunset_caravan, desert.oasis_palace,
    city.rooftop_cats, city.lantern_river, city.midnight_fair,
    dreams.castle_in_the_clouds, dreams.star_whale, dreams.moon_fisher,
)
